#include "minigame_skirmo/skirmoslowframes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SkirmoSlowFrames, SlowWhenTheMedianFrameTakesLongerThanTwentyMilliseconds) {
    const struct {
        std::vector<double> frameTimes_ms;
        bool slow;
    } cases[] = {
        {{}, false},
        {{16.7, 16.7, 16.6}, false},
        // A few long frames (loading, a hiccup) do not make drawing slow.
        {{16.7, 250.0, 16.7, 90.0, 16.6}, false},
        {{50.0, 48.0, 16.0}, true},
        {{20.0, 20.0, 20.0}, false},
        {{20.0, 20.0, 20.1}, false},
        {{20.0, 20.1, 20.1}, true},
        // Even counts: the mean of the two middle frames.
        {{19.0, 21.0, 22.0, 23.0}, true},
        {{23.0, 19.0, 21.0, 19.0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.slow, AreFramesSlow(c.frameTimes_ms))
            << testing::PrintToString(c.frameTimes_ms);
    }
}
