#include "menus/displaysettingspage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Sizes = std::vector<lumo::Coordinate>;

TEST(DisplaySettingsPage, OffersTheWholeMultiplesThatFitTheDisplay) {
    const lumo::Coordinate picture(320, 180);
    const struct {
        lumo::Coordinate display;
        lumo::Coordinate current;
        Sizes sizes;
    } cases[] = {
        {{1920, 1080},
         {1280, 720},
         {{640, 360}, {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}}},
        // A size of its own stays on offer, in its place.
        {{1366, 768}, {1000, 600}, {{640, 360}, {960, 540}, {1000, 600}, {1280, 720}}},
        {{1024, 768}, {2000, 1000}, {{640, 360}, {960, 540}, {2000, 1000}}},
        // Too small a display for twice the picture: the picture's own size.
        {{600, 400}, {320, 180}, {{320, 180}}},
        {{600, 400}, {500, 300}, {{320, 180}, {500, 300}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListWindowSizes(c.display, picture, c.current), c.sizes)
            << c.display.x << " x " << c.display.y;
    }
}

}  // namespace
