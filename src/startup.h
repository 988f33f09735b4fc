#ifndef STARTUP_H
#define STARTUP_H

#include "commandline.h"

class PendraGame;

// Applies the options that change the game itself: a mode or size and --pixel-perfect go the way
// of a change made in the game (applied and saved, unless the game keeps its file unchanged),
// --mute silences this run only. A size alone asks for a window of that size.
void ApplyCommandLineToGame(PendraGame& game, const CommandLine& commandLine);

#endif
