#include "framebenchmark.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "lumo/gui/gui.h"
#include "pendragame.h"

namespace {

const unsigned int _RANDOM_SEED = 1;
// Frames each direction of the walk is held.
const unsigned int _DIRECTION_FRAMES = 45;
// A dash is pressed for one frame in every so many.
const unsigned int _DASH_PERIOD_FRAMES = 70;

void SetKey(PendraGame& game, SDL_Keycode key, bool pressed) {
    SDL_Keysym keysym{};
    keysym.sym = key;
    keysym.scancode = SDL_GetScancodeFromKey(key);
    if (pressed) {
        game.ProcessKeyDownEvent(keysym);
    } else {
        game.ProcessKeyUpEvent(keysym);
    }
}

void FeedScriptedKeys(PendraGame& game, const ScriptedKeys& keys) {
    SetKey(game, SDLK_LEFT, keys.left);
    SetKey(game, SDLK_RIGHT, keys.right);
    SetKey(game, SDLK_UP, keys.up);
    SetKey(game, SDLK_DOWN, keys.down);
    SetKey(game, SDLK_s, keys.dash);
}

double ElapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

}  // namespace

ScriptedKeys GetScriptedKeys(unsigned int frame) {
    ScriptedKeys keys;
    // Right, down, left, up, then the diagonals down-right and up-left.
    switch ((frame / _DIRECTION_FRAMES) % 6) {
        case 0:
            keys.right = true;
            break;
        case 1:
            keys.down = true;
            break;
        case 2:
            keys.left = true;
            break;
        case 3:
            keys.up = true;
            break;
        case 4:
            keys.down = keys.right = true;
            break;
        default:
            keys.up = keys.left = true;
            break;
    }
    keys.dash = frame % _DASH_PERIOD_FRAMES == _DASH_PERIOD_FRAMES / 2;
    return keys;
}

lumo::FrameStatistics RunFrameBenchmark(PendraGame& game, unsigned int frames) {
    srand(_RANDOM_SEED);
    // Straight from the main menu into the arena, as its start button goes, without the menu's
    // console lines so the run prints only its result.
    game.GetGui()->pagePath.clear();
    game.GetGui()->SetActivePage(nullptr);
    game.StartSkirmo();
    std::vector<double> frameTimes_ms;
    frameTimes_ms.reserve(frames);
    const std::clock_t cpuStart = std::clock();
    for (unsigned int frame = 0; frame < frames; ++frame) {
        const auto frameStart = std::chrono::steady_clock::now();
        SDL_RenderClear(game.GetSDLRenderer());
        if (game.PollEvents()) {
            break;
        }
        FeedScriptedKeys(game, GetScriptedKeys(frame));
        game.RunPhysicsStep();
        game.PresentFrame();
        frameTimes_ms.push_back(ElapsedMs(frameStart));
    }
    const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return lumo::SummarizeFrames(frameTimes_ms, cpu_ms);
}
