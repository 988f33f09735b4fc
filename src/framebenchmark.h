#ifndef FRAMEBENCHMARK_H
#define FRAMEBENCHMARK_H

#include "lumo/framestatistics.h"

class PendraGame;

// The key presses that steer player 0 in frame number frame of a benchmark run: a fixed cycle of
// arrow-key directions with a dash now and then, so every run plays the same.
struct ScriptedKeys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool dash = false;
};
ScriptedKeys GetScriptedKeys(unsigned int frame);

// Starts the arena with a fixed random seed and runs frames frames of one physics step and one
// drawn frame each, as fast as the renderer allows, with the scripted keys. Stops early when a
// quit is seen. The statistics cover the frames run.
lumo::FrameStatistics RunFrameBenchmark(PendraGame& game, unsigned int frames);

#endif
