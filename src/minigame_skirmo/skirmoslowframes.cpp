#include "minigame_skirmo/skirmoslowframes.h"

#include <algorithm>

namespace {
const double _SLOW_FRAME_MS = 20.0;
}  // namespace

bool AreFramesSlow(std::vector<double> frameTimes_ms) {
    if (frameTimes_ms.empty()) {
        return false;
    }
    const auto middle = frameTimes_ms.begin() + frameTimes_ms.size() / 2;
    std::nth_element(frameTimes_ms.begin(), middle, frameTimes_ms.end());
    double median = *middle;
    // An even count has two middle values; the median is their mean.
    if (frameTimes_ms.size() % 2 == 0) {
        median = (median + *std::max_element(frameTimes_ms.begin(), middle)) / 2.0;
    }
    return median > _SLOW_FRAME_MS;
}
