/*
 * Checks how CalculateViewport fits an internal picture (320 × 180 unless a test passes other
 * sizes) into a window context, and how ViewportMapping converts points and rectangles between
 * internal, viewport and context coordinates. Each test builds its mapping through MappingFor, so
 * the viewport and the mapping share one internal size. The picture is scaled by a whole pixel
 * ratio, centred inside the viewport by margins counted in internal pixels, and shifted by the
 * viewport's own position to reach context coordinates. The zero extents tested fall back to the
 * whole context with ratio 1.
 */
#include "lumo/viewport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace lumo {
// Lets failures show the rectangles and points.
void PrintTo(const Rectangle& r, std::ostream* os) {
    *os << "(" << r.position.x << ", " << r.position.y << ", " << r.size.x << " x " << r.size.y
        << ")";
}
// These overloads sit in namespace lumo so that googletest finds them by argument-dependent lookup
// when it prints a failed expectation.
void PrintTo(const Coordinate& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
void PrintTo(const SignedCoordinate& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
}  // namespace lumo

namespace {

using lumo::CalculateViewport;
using lumo::Coordinate;
using lumo::Rectangle;
using lumo::SignedCoordinate;
using lumo::SignedRectangle;
using lumo::ViewportMapping;

// The default 320 × 180 is the picture that the expected numbers in the tables assume, unless a
// test passes its own sizes.
ViewportMapping MappingFor(uint32_t contextWidth, uint32_t contextHeight,
                           uint32_t internalWidth = 320, uint32_t internalHeight = 180) {
    return ViewportMapping(
        CalculateViewport(contextWidth, contextHeight, internalWidth, internalHeight),
        internalWidth, internalHeight);
}

TEST(Viewport, LetterboxesWithAWholePixelRatioAndMargins) {
    struct Case {
        uint32_t contextWidth;
        uint32_t contextHeight;
        Rectangle viewport;
        // In these cases the ratio is the smaller extent ratio rounded down, never below 1: 800 ×
        // 600 gives min(2.5, 3.33) → 2, and 200 × 112 gives 1.
        uint32_t pixelRatio;
        // Margins are in internal pixels: at 800 × 600 with ratio 2, 800 / 2 − 320 = 80 spare
        // columns give 40 a side, and 450 / 2 − 180 = 45 spare rows give 22.5.
        float marginWidth;
        float marginHeight;
    };
    // Odd bars put the extra row below: 1200 − 1081 = 119 rows split as 59 above and 60 below, and
    // 600 − 563 = 37 as 18 and 19.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}, 4, 0.0f, 0.0f},   // same aspect: the whole context
        {1400, 720, {60, 0, 1280, 720}, 4, 0.0f, 0.0f},  // wider: bars left and right
        {800, 600, {0, 75, 800, 450}, 2, 40.0f, 22.5f},  // taller: bars above and below
        // The single-precision ratio is 0.90000004, so the bar is 119 and not 120.
        {1920, 1200, {0, 59, 1920, 1081}, 6, 0.0f, 1.0f / 12.0f},
        {200, 112, {0, 0, 200, 112}, 1, 0.0f, 0.0f},  // smaller than the picture
        {1000, 600, {0, 18, 1000, 563}, 3, 20.0f / 3.0f, 23.0f / 6.0f},
    };
    for (const Case& c : cases) {
        const ViewportMapping mapping = MappingFor(c.contextWidth, c.contextHeight);
        SCOPED_TRACE(testing::Message() << c.contextWidth << " x " << c.contextHeight);
        EXPECT_EQ(c.viewport, mapping.viewport);
        EXPECT_EQ(c.pixelRatio, mapping.GetPixelRatio());
        // EXPECT_FLOAT_EQ allows a few units in the last place, which fractions such as 1 / 12 and
        // 23 / 6 need.
        EXPECT_FLOAT_EQ(c.marginWidth, mapping.GetMarginWidth());
        EXPECT_FLOAT_EQ(c.marginHeight, mapping.GetMarginHeight());
    }
}

// A minimised window reports 0 × 0 (or one zero extent); an unset internal resolution is 0.
TEST(Viewport, ZeroExtentsGiveTheWholeContextAndFiniteMappings) {
    struct Case {
        uint32_t contextWidth;
        uint32_t contextHeight;
        uint32_t internalWidth;
        uint32_t internalHeight;
    };
    const Case cases[] = {
        {0, 0, 320, 180}, {0, 360, 320, 180}, {640, 0, 320, 180},
        {640, 360, 0, 0}, {640, 360, 320, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contextWidth << " x " << c.contextHeight << " for "
                                        << c.internalWidth << " x " << c.internalHeight);
        const ViewportMapping mapping =
            MappingFor(c.contextWidth, c.contextHeight, c.internalWidth, c.internalHeight);
        EXPECT_EQ(Rectangle(0, 0, c.contextWidth, c.contextHeight), mapping.viewport);
        EXPECT_EQ(1u, mapping.GetPixelRatio());
        EXPECT_EQ(0.0f, mapping.GetMarginWidth());
        EXPECT_EQ(0.0f, mapping.GetMarginHeight());
        // Ratio 1 and zero margins make both conversions the identity, which is how the test sees
        // that the mapping stays finite.
        EXPECT_EQ(Coordinate(10, 20), mapping.InternalToContext(SignedCoordinate(10, 20)));
        EXPECT_EQ(SignedCoordinate(10, 20), mapping.ContextToInternal(Coordinate(10, 20)));
    }
}

TEST(Viewport, MapsInternalPointsIntoTheContext) {
    struct Case {
        uint32_t contextWidth;
        uint32_t contextHeight;
        SignedCoordinate internal;
        Coordinate context;
        Coordinate viewportPoint;
    };
    // Internal to viewport is (point + margin) × ratio, and context adds the viewport position: at
    // 800 × 600, (320 + 40) × 2 = 720 and (180 + 22.5) × 2 = 405, then 405 + 75 = 480.
    const Case cases[] = {
        {1280, 720, {10, 20}, {40, 80}, {40, 80}},
        {1400, 720, {10, 20}, {100, 80}, {40, 80}},
        {800, 600, {0, 0}, {80, 120}, {80, 45}},
        {800, 600, {320, 180}, {720, 480}, {720, 405}},
        // Left of the window: the unsigned field holds -20 as a signed 32-bit value.
        {1280, 720, {-5, 0}, {static_cast<uint32_t>(-20), 0}, {static_cast<uint32_t>(-20), 0}},
    };
    for (const Case& c : cases) {
        const ViewportMapping mapping = MappingFor(c.contextWidth, c.contextHeight);
        SCOPED_TRACE(testing::Message() << c.contextWidth << " x " << c.contextHeight << ": "
                                        << c.internal.x << ", " << c.internal.y);
        EXPECT_EQ(c.context, mapping.InternalToContext(c.internal));
        EXPECT_EQ(c.viewportPoint, mapping.InternalToViewport(c.internal));
    }
    EXPECT_EQ(-20, static_cast<int32_t>(
                       MappingFor(1280, 720).InternalToContext(SignedCoordinate(-5, 0)).x));
}

TEST(Viewport, MapsContextPointsBackToInternalPixels) {
    const ViewportMapping mapping = MappingFor(800, 600);  // ratio 2, margins 40 and 22.5
    EXPECT_EQ(SignedCoordinate(0, 0), mapping.ContextToInternal(Coordinate(80, 120)));
    EXPECT_EQ(SignedCoordinate(0, 0), mapping.ViewportToInternal(Coordinate(80, 45)));
    // The division is an integer one before the margin comes off: 405 / 2 − 22.5 = 179.5.
    EXPECT_EQ(SignedCoordinate(320, 179), mapping.ContextToInternal(Coordinate(720, 480)));
    // The viewport origin lies in the top-left margin: 0 − 22.5 gives −22, so the result is cut
    // toward zero and not rounded down.
    EXPECT_EQ(SignedCoordinate(-40, -22), mapping.ViewportToInternal(Coordinate(0, 0)));
    // The viewport's x of 60 comes off first: (100 − 60) / 4 = 10 and 80 / 4 = 20.
    EXPECT_EQ(SignedCoordinate(10, 20),
              MappingFor(1400, 720).ContextToInternal(Coordinate(100, 80)));
}

TEST(Viewport, ScalesRectangleSizesByThePixelRatio) {
    const ViewportMapping mapping = MappingFor(1400, 720);  // x 60, ratio 4
    // Sizes are only multiplied by the ratio, 30 × 4 = 120 and 40 × 4 = 160; the 60 offset reaches
    // the position only in context coordinates.
    EXPECT_EQ(Rectangle(100, 80, 120, 160),
              mapping.InternalToContext(SignedRectangle(10, 20, 30, 40)));
    EXPECT_EQ(Rectangle(40, 80, 120, 160),
              mapping.InternalToViewport(SignedRectangle(10, 20, 30, 40)));
}

}  // namespace
