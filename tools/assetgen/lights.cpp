#include "lights.h"

#include <cmath>
#include <functional>

namespace assetgen {

namespace {

// Fills the picture from its distance to the centre, 0 there and 1 on the inscribed ellipse;
// the corners outside the ellipse get values above 1.
Canvas DrawRadial(int width, int height, const std::function<Rgba(float)>& colorAtRadius) {
    Canvas canvas(width, height);
    const float halfWidth = 0.5f * static_cast<float>(width);
    const float halfHeight = 0.5f * static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - halfWidth) / halfWidth;
            const float dy = (static_cast<float>(y) + 0.5f - halfHeight) / halfHeight;
            canvas.Set(x, y, colorAtRadius(std::sqrt(dx * dx + dy * dy)));
        }
    }
    return canvas;
}

// 1 in the centre, 0 from the rim on, with a flat slope at both ends so no ring shows.
float SoftFalloff(float radius, float exponent) {
    const float inside = 1.0f - radius * radius;
    return inside > 0.0f ? std::pow(inside, exponent) : 0.0f;
}

}  // namespace

Canvas DrawShadow() {
    return DrawRadial(32, 16, [](float radius) {
        return Rgba{0.02f, 0.02f, 0.05f, 0.78f * SoftFalloff(radius, 1.6f)};
    });
}

Canvas DrawLight() {
    return DrawRadial(128, 128, [](float radius) {
        // A bright core in a faint wide tail: the arena's central light spans far more than the
        // view, so an even fall-off would light the whole screen instead of leaving pools of light
        // in the dark.
        const float core = SoftFalloff(radius * 6.0f, 2.0f);
        const float tail = 0.1f * SoftFalloff(radius, 4.0f);
        const float level = Clamp01(core + tail);
        return Rgba{level, level, level, 1.0f};
    });
}

Canvas DrawHighlight() {
    return DrawRadial(64, 64, [](float radius) {
        // A bright core inside a wide halo, so the glow reads as a lamp and not as a flat disc.
        const float core = SoftFalloff(radius * 3.0f, 2.0f);
        const float halo = SoftFalloff(radius, 6.0f);
        return Rgba{1.0f, 1.0f, 1.0f, Clamp01(0.8f * core + 0.25f * halo)};
    });
}

}  // namespace assetgen
