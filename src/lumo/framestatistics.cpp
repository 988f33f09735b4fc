/*
 * Turns per-frame wall times and the run's processor time into mean, 95th percentile and per-frame
 * processor time figures, and formats them as one line of text.
 */
#include "lumo/framestatistics.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace lumo {

FrameStatistics SummarizeFrames(std::vector<double> frameTimes_ms, double cpuTime_ms) {
    FrameStatistics statistics;
    // The count is stored even for an empty run; the early return then keeps every time at zero
    // and avoids dividing by zero.
    statistics.frames = frameTimes_ms.size();
    if (frameTimes_ms.empty()) {
        return statistics;
    }
    const double frames = static_cast<double>(frameTimes_ms.size());
    statistics.mean_ms =
        std::accumulate(frameTimes_ms.begin(), frameTimes_ms.end(), 0.0) / frames;
    // Rank ceil(0.95 n), counted from 1; integer arithmetic keeps 0.95 x 20 at exactly 19.
    const std::size_t rank = (frameTimes_ms.size() * 95 + 99) / 100;
    // This reorders the vector the caller passed by value. With 10 frames the rank is (950 + 99) /
    // 100 = 10, so index 9, the slowest frame, is taken; with 1 frame the rank is 1.
    std::nth_element(frameTimes_ms.begin(), frameTimes_ms.begin() + (rank - 1),
                     frameTimes_ms.end());
    statistics.p95_ms = frameTimes_ms[rank - 1];
    statistics.cpuPerFrame_ms = cpuTime_ms / frames;
    return statistics;
}

std::string FormatFrameStatistics(const FrameStatistics& statistics) {
    char line[160];
    std::snprintf(line, sizeof line, "frames %zu, mean %.2f ms, p95 %.2f ms, cpu %.2f ms per frame",
                  statistics.frames, statistics.mean_ms, statistics.p95_ms,
                  statistics.cpuPerFrame_ms);
    // The 160-byte buffer is enough for the fixed text; a longer line would be cut short by
    // snprintf.
    return line;
}

}  // namespace lumo
