#include <SDL.h>

#include <cstdio>

#include "pendragame.h"

// SDL's header renames this to SDL_main on the platforms where SDL supplies main itself.
int main(int /*argc*/, char* /*argv*/[]) {
    // Console messages reach a log file line by line, also when the program is killed.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    // 120 physics steps a second, and frames at the same rate.
    const unsigned int timeStep_ms = 1000 / 120;
    PendraGame* game = new PendraGame(true, timeStep_ms, timeStep_ms);
    game->Run();
    delete game;
    return 0;
}
