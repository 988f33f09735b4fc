/*
 * Checks each lightmap helper against worked numbers: the lightmap size from the viewport, the
 * stamp and glow rectangles, the test for a stamp touching the lightmap, the two colour
 * modulations, and the ambient mix applied in place to four-byte pixels.
 */
#include "world/lightmath.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Integer division of the viewport size by 8, with the position ignored: 1283 / 8 = 160 and 727 /
// 8 = 90.
TEST(LightMath, SizeIsViewportOverDivisor) {
    struct Case {
        lumo::Rectangle viewport;
        lumo::Coordinate expected;
    };
    const Case cases[] = {
        {{0, 0, 1280, 720}, {160, 90}},
        {{0, 0, 1920, 1080}, {240, 135}},
        {{60, 0, 1283, 727}, {160, 90}},
        // Lower than the divisor: no lightmap at all.
        {{0, 0, 640, 7}, {80, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetLightmapSize(c.viewport, 8), c.expected) << c.viewport.size.x;
    }
}

// 0.7 comes out at the 255 cap, 1.0 at exactly 255, and a negative channel at 0.
TEST(LightMath, StampModulationBoostsAndCaps) {
    EXPECT_EQ(GetStampColorModulation({0.7f, 0.4f, 0.55f}),
              (std::array<uint8_t, 3>{255, 153, 210}));
    EXPECT_EQ(GetStampColorModulation({0.0f, 1.0f, -0.5f}), (std::array<uint8_t, 3>{0, 255, 0}));
}

TEST(LightMath, StampRectangleIsInLightmapPixels) {
    const lumo::Rectangle viewport(16, 8, 640, 360);
    // x = int(116 - 20) - 16 = 80, y = int(58 - 20) - 8 = 30, side = 40; all divided by 8.
    EXPECT_EQ(GetLightStampRectangle({116.0f, 58.0f}, 20.0f, viewport, 8),
              lumo::SignedRectangle(10, 3, 5, 5));
    // Signed division truncates towards zero: -23 / 8 = -2.
    EXPECT_EQ(GetLightStampRectangle({10.0f, 100.0f}, 17.5f, viewport, 8),
              lumo::SignedRectangle(-2, 9, 4, 4));
}

TEST(LightMath, StampOutsideTheLightmapIsSkipped) {
    struct Case {
        lumo::SignedRectangle stamp;
        bool onLightmap;
    };
    // On an 80 × 45 lightmap, a 5-wide stamp counts while its edge still touches: x = -5 and x =
    // 80 are on, while -6 and 81 are off. Likewise y = 45 is on and 46 is off.
    const Case cases[] = {
        {{10, 10, 5, 5}, true}, {{-5, 10, 5, 5}, true},  {{-6, 10, 5, 5}, false},
        {{80, 10, 5, 5}, true}, {{81, 10, 5, 5}, false}, {{10, -9, 5, 5}, false},
        {{10, 45, 5, 5}, true}, {{10, 46, 5, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsStampOnLightmap(c.stamp, 80, 45), c.onLightmap)
            << c.stamp.position.x << ", " << c.stamp.position.y;
    }
}

TEST(LightMath, AmbientMixLiftsDarkPixelsTowardsBlue) {
    // Blue, green, red, unused.
    std::vector<uint8_t> pixels = {0,   0,   0,   7,   // black
                                   255, 255, 255, 9,   // white
                                   153, 153, 153, 0,   // a grey stamp
                                   210, 153, 255, 0};  // a coloured stamp
    // Black is lifted most in blue, white stays white, and the fourth byte of each pixel is left
    // as it was.
    ApplyAmbientMix(pixels.data(), 4);
    EXPECT_EQ(pixels, (std::vector<uint8_t>{51, 31, 12, 7, 255, 255, 255, 9, 158, 150, 142, 0, 209,
                                            151, 245, 0}));
}

TEST(LightMath, GlowRectangleIsSeventyPercentOfTheRadius) {
    // 70 % of 100 is 70, so the square starts at 500 - 70 = 430 and has side 140.
    EXPECT_EQ(GetGlowRectangle({500.0f, 300.0f}, 100.0f),
              lumo::SignedRectangle(430, 230, 140, 140));
}

TEST(LightMath, GlowModulationCurvesEachChannel) {
    struct Case {
        std::array<float, 3> color;
        std::array<uint8_t, 3> expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f}, {45, 37, 30}},
        {{1.0f, 1.0f, 1.0f}, {255, 255, 255}},
        {{1.0f / 11.0f, 0.05f, -1.0f}, {0, 0, 0}},
        {{0.7f, 2.0f, 0.0f}, {107, 255, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetGlowColorModulation(c.color), c.expected) << c.color[0];
    }
}
