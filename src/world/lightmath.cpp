/*
 * Pure pixel arithmetic for the lighting pass. It covers four things: sizing the lightmap from a
 * viewport, placing a light's stamp and its glow square, turning a light's colour into SDL
 * colour-modulation bytes, and mixing the ambient tint into raw pixels. Each function depends only
 * on its arguments and the constants below.
 */
#include "world/lightmath.h"

#include <algorithm>
#include <cmath>

#include "lumo/utils.h"

namespace {

constexpr float kStampColorBoost = 1.5f;
// Blue, green, red: the order of the bytes in a lightmap pixel.
constexpr std::array<float, 3> kAmbientBgr = {0.8f, 0.5f, 0.2f};
constexpr float kAmbientStrength = 0.25f;
// The channel sum of a white pixel.
constexpr float kBrightnessDivisor = 765.0f;
constexpr float kGlowSizeFactor = 0.7f;
constexpr float kGlowGain = 1.1f;
constexpr float kGlowOffset = -0.1f;
// Red, green, blue: the exponent is 2.8 - 0.8 x w with w = 0.8, 0.5, 0.2.
constexpr std::array<double, 3> kGlowExponents = {2.8 - 0.8 * 0.8, 2.8 - 0.8 * 0.5,
                                                  2.8 - 0.8 * 0.2};

// Clamps to 0..255 before narrowing, so -4 gives 0 and 300 gives 255 instead of wrapping.
uint8_t ToByte(int value) {
    return static_cast<uint8_t>(std::min(255, std::max(0, value)));
}

}  // namespace

// Example: a 1280x720 viewport with divisor 8 gives 160x90; a 7-pixel-wide viewport gives width 0.
lumo::Coordinate GetLightmapSize(const lumo::Rectangle& viewport, int divisor) {
    const uint32_t unsignedDivisor = static_cast<uint32_t>(divisor);
    return lumo::Coordinate(viewport.size.x / unsignedDivisor, viewport.size.y / unsignedDivisor);
}

std::array<uint8_t, 3> GetStampColorModulation(const std::array<float, 3>& color) {
    std::array<uint8_t, 3> modulation;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // Example: 0.5 gives 0.5 x 255 x 1.5 = 191.25, so 191; 0.8 gives 306, clamped to 255; a
        // negative channel gives 0.
        modulation[channel] = ToByte(static_cast<int>(color[channel] * 255.0f * kStampColorBoost));
    }
    return modulation;
}

lumo::SignedRectangle GetLightStampRectangle(const lumo::Vector2& position, float radius,
                                             const lumo::Rectangle& viewport, int divisor) {
    // The light's top-left corner relative to the viewport. Example: centre (100, 50), radius 20,
    // viewport at (0, 0), divisor 8 gives x 80, y 30, side 40, so the rectangle (10, 3, 5, 5).
    const int32_t x =
        static_cast<int32_t>(position.x - radius) - static_cast<int32_t>(viewport.position.x);
    const int32_t y =
        static_cast<int32_t>(position.y - radius) - static_cast<int32_t>(viewport.position.y);
    const int32_t side = static_cast<int32_t>(std::round(2.0f * radius));
    // Signed division truncates towards zero, as the stamp's placement is defined.
    return lumo::SignedRectangle(x / divisor, y / divisor, side / divisor, side / divisor);
}

bool IsStampOnLightmap(const lumo::SignedRectangle& stamp, int lightmapWidth, int lightmapHeight) {
    // The comparisons are inclusive, so a stamp that starts exactly at the right or bottom edge,
    // or ends exactly at 0, still counts as on the lightmap.
    return !(stamp.position.x > lightmapWidth || stamp.position.x + stamp.size.x < 0 ||
             stamp.position.y > lightmapHeight || stamp.position.y + stamp.size.y < 0);
}

void ApplyAmbientMix(uint8_t* pixels, std::size_t pixelCount) {
    for (std::size_t index = 0; index < pixelCount; ++index) {
        uint8_t* pixel = pixels + index * 4;
        const float brightness =
            static_cast<float>(pixel[0] + pixel[1] + pixel[2]) / kBrightnessDivisor;
        // Example: grey (128, 128, 128) has brightness 0.502 and mix 0.1245, so blue becomes 128 x
        // 0.8755 + 204 x 0.1245, which is 137.
        const float mix = (1.0f - brightness) * kAmbientStrength;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<uint8_t>(pixel[channel] * (1.0f - mix) +
                                                  kAmbientBgr[channel] * 255.0f * mix);
        }
    }
}

lumo::SignedRectangle GetGlowRectangle(const lumo::Vector2& position, float radius) {
    const float half = radius * kGlowSizeFactor;
    // Example: centre (100, 100), radius 10 gives half 7 and side 14, so the square is (93, 93,
    // 14, 14).
    const int32_t side = static_cast<int32_t>(2.0f * radius * kGlowSizeFactor);
    return lumo::SignedRectangle(static_cast<int32_t>(position.x - half),
                                 static_cast<int32_t>(position.y - half), side, side);
}

std::array<uint8_t, 3> GetGlowColorModulation(const std::array<float, 3>& color) {
    std::array<uint8_t, 3> modulation;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        // Full intensity survives: 1.0 lifts to exactly 1.0 and any exponent keeps it at 255. Any
        // channel at or below about 0.09 lifts to 0 or less and clamps to 0.
        const float lifted = lumo::Clamp(color[channel] * kGlowGain + kGlowOffset, 0.0f, 1.0f);
        // Example: 0.5 lifts to 0.45. Red's exponent 2.16 gives 0.178, so 45; blue's exponent 2.64
        // gives 0.1215, so 30.
        const double curved = std::pow(static_cast<double>(lifted), kGlowExponents[channel]);
        modulation[channel] = static_cast<uint8_t>(255.0 * curved);
    }
    return modulation;
}
