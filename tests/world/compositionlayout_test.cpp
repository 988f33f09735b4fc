/*
 * Checks GetCompositionLayout on a table of viewports and whole scale factors. targetSize is the
 * viewport size divided by the factor, rounded down. destination keeps the viewport's position and
 * takes targetSize times the factor as its size.
 */
#include "world/compositionlayout.h"

#include <gtest/gtest.h>

TEST(CompositionLayout, WholeInternalPixelsCentredInTheViewport) {
    struct Case {
        const char* name;
        lumo::Rectangle viewport;
        unsigned int factor;
        lumo::Coordinate targetSize;
        lumo::Rectangle destination;
    };
    // For 1000 × 562 at factor 3, 333 × 187 scaled back gives 999 × 561; factor 0 leaves the
    // viewport as it is.
    const Case cases[] = {
        {"full HD", {0, 0, 1920, 1080}, 6, {320, 180}, {0, 0, 1920, 1080}},
        {"letterboxed", {30, 0, 640, 360}, 2, {320, 180}, {30, 0, 640, 360}},
        {"no whole multiple", {0, 0, 1000, 562}, 3, {333, 187}, {0, 0, 999, 561}},
        {"odd margin", {0, 29, 960, 541}, 3, {320, 180}, {0, 29, 960, 540}},
        {"smaller than the picture", {0, 0, 200, 112}, 1, {200, 112}, {0, 0, 200, 112}},
        {"no factor", {5, 5, 7, 3}, 0, {7, 3}, {5, 5, 7, 3}},
        {"empty", {0, 0, 0, 0}, 1, {0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositionLayout layout = GetCompositionLayout(c.viewport, c.factor);
        EXPECT_EQ(layout.targetSize, c.targetSize);
        EXPECT_EQ(layout.destination, c.destination);
    }
}
