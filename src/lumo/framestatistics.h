#ifndef LUMO_FRAMESTATISTICS_H
#define LUMO_FRAMESTATISTICS_H

#include <cstddef>
#include <string>
#include <vector>

namespace lumo {

/// What a run of frames cost; milliseconds.
struct FrameStatistics {
    /// Frames measured.
    std::size_t frames = 0;
    /// Mean wall time of a frame.
    double mean_ms = 0.0;
    /// The nearest-rank 95th percentile: the shortest time that at least 95 % of the frames kept.
    double p95_ms = 0.0;
    /// Processor time of the whole run divided by the frames.
    double cpuPerFrame_ms = 0.0;
};

/// Wall time of each frame, in any order, and the run's processor time; no frames give zeros.
FrameStatistics SummarizeFrames(std::vector<double> frameTimes_ms, double cpuTime_ms);

/// "frames N, mean X ms, p95 Y ms, cpu Z ms per frame", times with two decimals, no newline.
std::string FormatFrameStatistics(const FrameStatistics& statistics);

}  // namespace lumo

#endif
