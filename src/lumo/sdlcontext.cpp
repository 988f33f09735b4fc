#include "lumo/sdlcontext.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <csignal>
#include <cstdio>

namespace lumo {

namespace {

// Prints message, keeps it without its line feed in *failure when asked, and shuts SDL down: SDL
// clears its own error text then, so the caller could not ask SDL why any more.
int FailAndQuit(SDLContext& context, const std::string& message, std::string* failure) {
    printf("%s", message.c_str());
    if (failure != nullptr) {
        *failure = message.substr(0, message.find_last_not_of('\n') + 1);
    }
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

// "the video driver x11" when SDL_VIDEODRIVER names one, else every driver SDL would try.
std::string DescribeVideoDrivers() {
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (requested != nullptr && requested[0] != '\0') {
        return std::string("the video driver ") + requested + " (SDL_VIDEODRIVER)";
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        drivers += std::string(i == 0 ? "" : ", ") + SDL_GetVideoDriver(i);
    }
    return "the video drivers " + drivers;
}

std::string OnVideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::string(" on the video driver ") + (driver != nullptr ? driver : "none");
}

// A machine without hardware acceleration still plays on SDL's software renderer.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 vsyncFlag = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
    if (renderer != nullptr) {
        return renderer;
    }
    printf("SDL_CreateRenderer error: %s",
           DescribeSDLFailure("an accelerated renderer" + OnVideoDriver()).c_str());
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

// The steps of InitSDL, in order. Each returns the line to print when it fails, else "".

std::string StartVideo() {
    if (SDL_Init(0) != 0) {
        return "SDL_Init error: " + DescribeSDLFailure("starting SDL's core");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
        return "SDL_InitSubSystem: " + DescribeSDLFailure(DescribeVideoDrivers()) + "\n";
    }
    if (IsInvisibleFallback()) {
        return "no display could be opened: no X server or Wayland compositor answered\n";
    }
    return "";
}

std::string OpenWindow(SDLContext& context, const std::string& title, int width, int height,
                       bool vsync) {
    context.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE);
    if (context.window == nullptr) {
        return "SDL_CreateWindow error: " +
               DescribeSDLFailure("a resizable window of " + std::to_string(width) + " x " +
                                  std::to_string(height) + " pixels" + OnVideoDriver());
    }
    context.renderer = CreateRenderer(context.window, vsync);
    if (context.renderer == nullptr) {
        return "SDL_CreateRenderer error: " +
               DescribeSDLFailure("the software renderer" + OnVideoDriver());
    }
    SDL_SetRenderDrawColor(context.renderer, 0, 0, 0, 255);
    SDL_RenderClear(context.renderer);
    return "";
}

std::string StartOtherLibraries() {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    std::string message;
    if (SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER |
                          SDL_INIT_EVENTS) < 0) {
        message =
            "SDL_InitSubSystem: " +
            DescribeSDLFailure("starting the timer, haptic, controller and event subsystems") +
            "\n";
    } else if (TTF_Init() == -1) {
        message = "TTF_Init: " + DescribeSDLFailure("starting SDL_ttf's font engine") + "\n";
    }
    if (!message.empty()) {
        IMG_Quit();
    }
    return message;
}

}  // namespace

bool IsVisibleVideoDriver(const char* driverName) {
    if (driverName == nullptr) {
        return true;
    }
    return SDL_strcasecmp(driverName, "dummy") != 0 && SDL_strcasecmp(driverName, "offscreen") != 0;
}

std::string DescribeSDLFailure(const std::string& attempt) {
    const char* reason = SDL_GetError();
    if (reason != nullptr && reason[0] != '\0') {
        return reason;
    }
    return "SDL gave no reason; tried " + attempt;
}

int InitSDL(SDLContext& context, std::string title, int width, int height, bool vsync,
            std::string* failure) {
    std::string message = StartVideo();
    if (message.empty()) {
        message = OpenWindow(context, title, width, height, vsync);
    }
    if (message.empty()) {
        message = StartOtherLibraries();
    }
    if (!message.empty()) {
        return FailAndQuit(context, message, failure);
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
