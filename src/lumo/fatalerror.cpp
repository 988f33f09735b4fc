#include "lumo/fatalerror.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "lumo/sdlcontext.h"

namespace lumo {

namespace {

std::string& ErrorBoxTitle() {
    static std::string title = "Error";
    return title;
}

// The driver in use, or the one asked for (SDL_VIDEODRIVER) before video has started.
const char* GetVideoDriverName() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return SDL_GetCurrentVideoDriver();
    }
    return SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The box process must not hold the caller's console or pipes open after the caller ended.
void DetachFromConsole() {
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere >= 0) {
        dup2(nowhere, STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

}  // namespace

void SetErrorBoxTitle(const std::string& title) {
    ErrorBoxTitle() = title;
}

void ShowErrorBox(const std::string& text) {
    if (!IsVisibleVideoDriver(GetVideoDriverName())) {
        return;
    }
    fflush(stdout);
    // SDL would otherwise share the window's display connection with the box process.
    SDL_Quit();
    const pid_t child = fork();
    if (child != 0) {
        return;
    }
    DetachFromConsole();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ErrorBoxTitle().c_str(), text.c_str(), nullptr);
    // The parent's exit handlers and buffers are not the box's to run.
    _exit(0);
}

void ExitWithFatalError(const std::string& line) {
    printf("%s\n", line.c_str());
    ShowErrorBox(line);
    fflush(stdout);
    exit(1);
}

}  // namespace lumo
