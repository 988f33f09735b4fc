#include "lumo/sdlcontext.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <csignal>
#include <cstdio>

namespace lumo {

namespace {

int FailAndQuit(SDLContext& context) {
    if (context.renderer != nullptr) {
        SDL_DestroyRenderer(context.renderer);
    }
    if (context.window != nullptr) {
        SDL_DestroyWindow(context.window);
    }
    context = SDLContext();
    SDL_Quit();
    return 1;
}

// A machine without hardware acceleration still plays on SDL's software renderer.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (renderer != nullptr) {
        return renderer;
    }
    printf("SDL_CreateRenderer error: %s", SDL_GetError());
    printf("; trying the software renderer\n");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
}

// SDL turns SIGINT and SIGTERM into a quit event; a hang-up (a closed terminal) is passed on as
// a termination request, so it ends the game the same clean way. raise is safe in a handler.
void ForwardHangUp(int) {
    raise(SIGTERM);
}

// Only a default disposition is replaced: a hang-up ignored on purpose (nohup) stays ignored.
void ForwardHangUps() {
    struct sigaction current;
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction forward = {};
    forward.sa_handler = ForwardHangUp;
    sigemptyset(&forward.sa_mask);
    sigaction(SIGHUP, &forward, nullptr);
}

void StopForwardingHangUps() {
    struct sigaction current;
    if (sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == ForwardHangUp) {
        signal(SIGHUP, SIG_DFL);
    }
}

// Without an X server or Wayland, SDL would quietly choose its offscreen driver.
bool IsInvisibleFallback() {
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (requested == nullptr || requested[0] == '\0') &&
           !IsVisibleVideoDriver(SDL_GetCurrentVideoDriver());
}

}  // namespace

bool IsVisibleVideoDriver(const char* driverName) {
    if (driverName == nullptr) {
        return true;
    }
    return SDL_strcasecmp(driverName, "dummy") != 0 && SDL_strcasecmp(driverName, "offscreen") != 0;
}

int InitSDL(SDLContext& context, std::string title, int width, int height, bool vsync) {
    if (SDL_Init(0) != 0) {
        printf("SDL_Init error: %s", SDL_GetError());
        return 1;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
        printf("SDL_InitSubSystem: %s\n", SDL_GetError());
        return FailAndQuit(context);
    }
    if (IsInvisibleFallback()) {
        printf("no display could be opened: no X server or Wayland compositor answered\n");
        return FailAndQuit(context);
    }
    context.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE);
    if (context.window == nullptr) {
        printf("SDL_CreateWindow error: %s", SDL_GetError());
        return FailAndQuit(context);
    }
    context.renderer = CreateRenderer(context.window, vsync);
    if (context.renderer == nullptr) {
        printf("SDL_CreateRenderer error: %s", SDL_GetError());
        return FailAndQuit(context);
    }
    SDL_SetRenderDrawColor(context.renderer, 0, 0, 0, 255);
    SDL_RenderClear(context.renderer);
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    if (SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER |
                          SDL_INIT_EVENTS) < 0) {
        printf("SDL_InitSubSystem: %s\n", SDL_GetError());
        IMG_Quit();
        return FailAndQuit(context);
    }
    if (TTF_Init() == -1) {
        printf("TTF_Init: %s\n", SDL_GetError());
        IMG_Quit();
        return FailAndQuit(context);
    }
    ForwardHangUps();
    return 0;
}

int ExitSDL(const SDLContext& context) {
    StopForwardingHangUps();
    IMG_Quit();
    TTF_Quit();
    // Renderer and window go before the video subsystem: quitting it frees every window, and
    // the renderer still points at its window.
    SDL_DestroyRenderer(context.renderer);
    SDL_DestroyWindow(context.window);
    SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER |
                      SDL_INIT_EVENTS);
    SDL_Quit();
    return 0;
}

}  // namespace lumo
