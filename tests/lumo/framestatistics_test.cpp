/*
 * Checks SummarizeFrames and FormatFrameStatistics: per-frame times and a total CPU time become a
 * frame count, a mean, a nearest-rank 95th percentile and CPU time per frame.
 * FormatFrameStatistics prints these with two decimals. The expected CPU figures equal the CPU
 * total divided by the frame count, and no frames give all zeros.
 */
#include "lumo/framestatistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kTolerance = 1e-9;

// Counts down from count to 1, so the summary gets unsorted times and must order them itself to
// find the percentile.
std::vector<double> OneTo(int count) {
    std::vector<double> times;
    for (int k = count; k >= 1; --k) {
        times.push_back(k);
    }
    return times;
}

// Twenty frames of 2 ms, then one of 30 ms.
std::vector<double> TwentyFastOneSlow() {
    std::vector<double> times(20, 2.0);
    times.push_back(30.0);
    return times;
}

}  // namespace

TEST(FrameStatistics, MeanAndNearestRank95thPercentile) {
    struct Case {
        const char* name;
        std::vector<double> times_ms;
        double cpu_ms;
        double mean_ms;
        double p95_ms;
        double cpuPerFrame_ms;
    };
    // Nearest rank takes the ceil(0.95 × n)-th smallest time. 20 frames give rank 19 and 100 give
    // 95. 10 give ceil(9.5) = 10, the slow 30 ms frame. 21 give ceil(19.95) = 20, which is still a
    // 2 ms frame.
    const Case cases[] = {
        {"one frame", {7.5}, 3.0, 7.5, 7.5, 3.0},
        {"twenty frames: the 19th", OneTo(20), 40.0, 10.5, 19.0, 2.0},
        {"a hundred frames: the 95th", OneTo(100), 50.0, 50.5, 95.0, 0.5},
        {"one slow frame in ten is the 95th percentile", {1, 1, 1, 1, 1, 1, 1, 1, 1, 30}, 0.0,
         3.9, 30.0, 0.0},
        {"one slow frame in twenty-one is not", TwentyFastOneSlow(), 0.0, 70.0 / 21.0, 2.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lumo::FrameStatistics statistics = lumo::SummarizeFrames(c.times_ms, c.cpu_ms);
        EXPECT_EQ(statistics.frames, c.times_ms.size());
        EXPECT_NEAR(statistics.mean_ms, c.mean_ms, kTolerance);
        EXPECT_NEAR(statistics.p95_ms, c.p95_ms, kTolerance);
        EXPECT_NEAR(statistics.cpuPerFrame_ms, c.cpuPerFrame_ms, kTolerance);
    }
}

TEST(FrameStatistics, NoFramesGiveZeros) {
    const lumo::FrameStatistics statistics = lumo::SummarizeFrames({}, 12.0);
    EXPECT_EQ(statistics.frames, 0u);
    EXPECT_EQ(lumo::FormatFrameStatistics(statistics),
              "frames 0, mean 0.00 ms, p95 0.00 ms, cpu 0.00 ms per frame");
}

TEST(FrameStatistics, PrintsTheBenchmarkLine) {
    lumo::FrameStatistics statistics;
    statistics.frames = 600;
    statistics.mean_ms = 4.256;
    statistics.p95_ms = 6.5;
    statistics.cpuPerFrame_ms = 1.0 / 3.0;
    // 4.256 rounds to 4.26 and 1/3 to 0.33.
    EXPECT_EQ(lumo::FormatFrameStatistics(statistics),
              "frames 600, mean 4.26 ms, p95 6.50 ms, cpu 0.33 ms per frame");
}
