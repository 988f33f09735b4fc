#ifndef LUMO_SDLCONTEXT_H
#define LUMO_SDLCONTEXT_H

#include <SDL.h>

#include <string>

namespace lumo {

/// The one window and its renderer; both null until InitSDL succeeds. Not owning: ExitSDL
/// destroys them.
struct SDLContext {
    /// The window, destroyed by ExitSDL.
    SDL_Window* window = nullptr;
    /// The window's renderer, destroyed by ExitSDL.
    SDL_Renderer* renderer = nullptr;
};

/// False for the video drivers that show nothing ("dummy", "offscreen"); true for null, which
/// leaves the choice to SDL.
bool IsVisibleVideoDriver(const char* driverName);

/// SDL's error text, or, when SDL gives none, "SDL gave no reason; tried " and attempt.
std::string DescribeSDLFailure(const std::string& attempt);

/// Starts SDL, SDL_image and SDL_ttf and opens a resizable window of width × height context
/// pixels with a renderer (accelerated, or SDL's software renderer when that fails); from then on
/// SIGHUP, like SIGINT and SIGTERM, arrives as SDL_QUIT unless it was ignored. Returns 0,
/// or 1 after printing the failure, which also goes into *failure when given (without a line
/// feed): SDL is shut down again then, which clears its own error text, and the context left null.
/// SDL falling back to a driver that shows nothing, which no SDL_VIDEODRIVER asked for, is a
/// failure: there is no display.
int InitSDL(SDLContext& context, std::string title, int width, int height, bool vsync,
            std::string* failure = nullptr);

/// Shuts down what InitSDL started and destroys the context's renderer and window. Returns 0.
int ExitSDL(const SDLContext& context);

}  // namespace lumo

#endif
