// One physics step and one frame of the whole minigame on the application object, on SDL's dummy
// video driver with its software renderer at the default 640 x 360 window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "medianreporter.h"
#include "minigame_skirmo/skirmo.h"
#include "minigame_skirmo/skirmotestgame.h"

namespace {

// Controllers, characters, the stage's physics, drag and gravity, and the round tests. The
// rounds go on as in play: defenders close in, and the attacker is placed again when it leaves.
void BM_SkirmoPhysicsStep(benchmark::State& state) {
    SkirmoArena arena;
    for (auto _ : state) {
        arena.minigame->StepPhysicsTime();
    }
}
BENCHMARK(BM_SkirmoPhysicsStep)->Unit(benchmark::kMicrosecond);

// Camera, character animation and the render system with its lighting, flushed to the renderer.
void BM_SkirmoFrame(benchmark::State& state) {
    SkirmoArena arena;
    SDL_Renderer* renderer = arena.game.GetSDLRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        arena.minigame->StepGraphicsTime();
        SDL_RenderFlush(renderer);
    }
}
BENCHMARK(BM_SkirmoFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    MedianReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) {
        return 1;
    }
    const double step_ns = reporter.GetMedian_ns("BM_SkirmoPhysicsStep");
    const double frame_ns = reporter.GetMedian_ns("BM_SkirmoFrame");
    if (step_ns > 0.0) {
        printf("skirmo physics step: %.2f us\n", step_ns / 1000.0);
    }
    if (frame_ns > 0.0) {
        printf("skirmo frame 640x360: %.2f ms\n", frame_ns / 1e6);
    }
    return 0;
}
