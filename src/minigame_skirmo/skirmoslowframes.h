#ifndef MINIGAME_SKIRMO_SKIRMOSLOWFRAMES_H
#define MINIGAME_SKIRMO_SKIRMOSLOWFRAMES_H

#include <vector>

// Play time over which the smooth arena's frames are watched, ms.
const unsigned int _SKIRMO_SLOW_FRAME_WATCH_MS = 3000;

// Whether frames that took these times (ms, in any order) are slow: their median is above 20 ms,
// fewer than 50 frames a second. No frames are not slow.
bool AreFramesSlow(std::vector<double> frameTimes_ms);

#endif
