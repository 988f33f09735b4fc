// One frame of the running arena (physics step, minigame frame, Gui, present) at three window
// sizes, drawn the default way and composed pixel-perfect, beside an empty frame. Wall time per frame: a GPU driver or
// Mesa's rasteriser works on its own threads until the present.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "common/pendratestgame.h"

namespace {

std::string ArenaConfig(int width, int height, bool pixelPerfect) {
    return "\"graphics_resolution_custom_width\" \"" + std::to_string(width) + "\"\n" +
           "\"graphics_resolution_custom_height\" \"" + std::to_string(height) + "\"\n" +
           "\"graphics_pixelperfect\" \"" + (pixelPerfect ? "1" : "0") + "\"\n";
}

// Arguments: window width, height, and 1 for the pixel-perfect composition.
void BM_ArenaFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    PendraTestGame game(ArenaConfig(width, height, state.range(2) == 1));
    game.StartSkirmo();
    SDL_Renderer* renderer = game.GetSDLRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        game.OnStepPhysicsTime();
        game.OnStepGraphicsTime();
        SDL_RenderPresent(renderer);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
}
BENCHMARK(BM_ArenaFrame)
    ->ArgNames({"width", "height", "pixelperfect"})
    ->ArgsProduct({{640}, {360}, {0, 1}})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The floor under both: clearing and presenting an empty window of the same size.
void BM_EmptyFrame(benchmark::State& state) {
    PendraTestGame game(ArenaConfig(static_cast<int>(state.range(0)),
                                    static_cast<int>(state.range(1)), false));
    SDL_Renderer* renderer = game.GetSDLRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
}
BENCHMARK(BM_EmptyFrame)
    ->ArgNames({"width", "height"})
    ->Args({640, 360})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
