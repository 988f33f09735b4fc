#ifndef IDLEBENCHMARK_H
#define IDLEBENCHMARK_H

#include <string>

class PendraGame;

// What the untouched main menu cost over a stretch of wall time: the processor time of the whole
// process (the main loop, SDL's threads, the renderer's, the sound mixer's).
struct IdleStatistics {
    double seconds = 0.0;
    double cpu_ms = 0.0;
    // Frames presented in the whole run: the start-up's, the measured stretch's and the last.
    unsigned int frames = 0;
};

// "idle S s, cpu X ms, Y % of a core, frames F", with two decimals, no newline.
std::string FormatIdleStatistics(const IdleStatistics& statistics);

// Runs the game's main loop on its main menu without input: a second for the start-up to settle,
// then seconds seconds measured, then a quit.
IdleStatistics RunIdleBenchmark(PendraGame& game, unsigned int seconds);

#endif
