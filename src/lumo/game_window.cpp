/*
 * Switches the game window between a centred window and borderless fullscreen on one display,
 * saving each choice to the settings file, and fits a fixed internal resolution into the window's
 * pixels. A resize stores the new context size, and RecalculateViewport turns it and the internal
 * size into mainViewport and the renderer's clip rectangle. Each coordinate getter builds a fresh
 * ViewportMapping from those, so it follows the latest resize or SetInternalResolution.
 * windowedWidth and windowedHeight keep the last windowed size, which ToggleFullscreen returns to.
 */
#include <cassert>
#include <cstdio>

#include "lumo/enginesettings.h"
#include "lumo/game.h"
#include "lumo/picturefile.h"
#include "lumo/resourcefile.h"
#include "lumo/sdlhandles.h"
#include "lumo/sdlrect.h"

namespace lumo {

// Alt+Enter accepts either Enter key and either Alt key, and other modifiers held with it do not
// stop it; F11 needs no modifier at all.
bool IsFullscreenToggleKey(const SDL_Keysym& keysym) {
    const bool enter = keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER;
    return keysym.sym == SDLK_F11 || (enter && (keysym.mod & KMOD_ALT) != 0);
}

// Windowed for -1; a display that is not (or no longer) connected opens windowed too.
void Game::ApplyConfiguredDisplayMode(unsigned int width, unsigned int height) {
    const int display = settings->GetNumber(_SETTING_FULLSCREEN_DISPLAY);
    if (display == -1) {
        SetWindowed(width, height);
        return;
    }
    // Catches negative values other than -1 and indices past the last display, e.g. 1 when only
    // display 0 is connected.
    if (display < 0 || display >= SDL_GetNumVideoDisplays()) {
        printf("fullscreen display %i not found, opening windowed\n", display);
        SetWindowed(width, height);
        return;
    }
    SetFullscreen(static_cast<unsigned int>(display));
}

void Game::SetInternalResolution(unsigned int width, unsigned int height) {
    // Both sides must be positive; the assert checks this only in builds without NDEBUG.
    assert(width > 0 && height > 0);
    internalWidth = width;
    internalHeight = height;
    // Below one context pixel per internal pixel the picture would be cut.
    SDL_SetWindowMinimumSize(sdlContext.window, static_cast<int>(width), static_cast<int>(height));
    // Recomputed here so a new internal size takes effect without waiting for a resize event.
    RecalculateViewport();
}

void Game::SetFullscreen(unsigned int display) {
    // Leaves any fullscreen mode first so the move and resize below apply to an ordinary window;
    // placing it over the target display's bounds makes desktop fullscreen come up on that
    // display.
    SDL_SetWindowFullscreen(sdlContext.window, 0);
    SDL_Rect bounds;
    SDL_GetDisplayBounds(static_cast<int>(display), &bounds);
    SDL_SetWindowPosition(sdlContext.window, bounds.x, bounds.y);
    SDL_SetWindowSize(sdlContext.window, bounds.w, bounds.h);
    // Borderless at the desktop's mode: the display's video mode is never changed.
    SDL_SetWindowFullscreen(sdlContext.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // windowedWidth and windowedHeight are left alone, so toggling back restores the last window
    // size.
    settings->SetNumber(_SETTING_FULLSCREEN_DISPLAY, static_cast<int>(display));
    settings->SaveFile();
}

void Game::SetWindowed(unsigned int width, unsigned int height) {
    SDL_SetWindowFullscreen(sdlContext.window, 0);
    SDL_Rect bounds;
    // Always centres on display 0, whichever display the window was on: a 640x360 window on a
    // 1920x1080 display at (0,0) lands at x = 960 - 320 = 640, y = 540 - 180 = 360.
    SDL_GetDisplayBounds(0, &bounds);
    const int x = bounds.x + bounds.w / 2 - static_cast<int>(width / 2);
    const int y = bounds.y + bounds.h / 2 - static_cast<int>(height / 2);
    SDL_SetWindowPosition(sdlContext.window, x, y);
    SDL_SetWindowSize(sdlContext.window, static_cast<int>(width), static_cast<int>(height));
    windowedWidth = width;
    windowedHeight = height;
    settings->SetNumber(_SETTING_FULLSCREEN_DISPLAY, -1);
    settings->SetNumber(_SETTING_WINDOW_WIDTH, static_cast<int>(width));
    settings->SetNumber(_SETTING_WINDOW_HEIGHT, static_cast<int>(height));
    settings->SaveFile();
}

void Game::ToggleFullscreen() {
    if (IsFullscreen()) {
        SetWindowed(windowedWidth, windowedHeight);
        return;
    }
    const int display = SDL_GetWindowDisplayIndex(sdlContext.window);
    // A negative index means SDL could not tell the window's display; display 0 is used then.
    SetFullscreen(display < 0 ? 0 : static_cast<unsigned int>(display));
}

bool Game::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the borderless mode SetFullscreen uses
    // counts as fullscreen.
    return (SDL_GetWindowFlags(sdlContext.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

Coordinate Game::GetWindowedSize() const {
    return Coordinate(windowedWidth, windowedHeight);
}

void Game::SetVSync(bool on) {
    // A failure is only printed; the setting is still stored and saved, so the next run asks for
    // the same value.
    if (SDL_RenderSetVSync(sdlContext.renderer, on ? 1 : 0) != 0) {
        printf("could not turn vsync %s: %s\n", on ? "on" : "off", SDL_GetError());
    }
    settings->SetOnOff(_SETTING_VSYNC, on);
    settings->SaveFile();
}

bool Game::SetWindowIcon(const std::string& path) {
    const PictureLoading icon = LoadPicture(path, _MAX_PICTURE_SIDE);
    // An empty surface marks failure; status and reason carry why, and the window keeps the icon
    // it had.
    if (!icon.surface) {
        printf("%s\n",
               DescribeResourceFailure("could not load window icon", path, icon.status, icon.reason)
                   .c_str());
        return false;
    }
    SDL_SetWindowIcon(sdlContext.window, icon.surface.get());
    return true;
}

void Game::WindowResizedCallback(unsigned int width, unsigned int height) {
    contextWidth = width;
    contextHeight = height;
    // The engine scales by itself: the renderer draws in raw window pixels.
    SDL_RenderSetLogicalSize(sdlContext.renderer, 0, 0);
    SDL_RenderSetViewport(sdlContext.renderer, nullptr);
    RecalculateViewport();
    // The size a fullscreen window takes is the display's: the keys keep the window's, so that
    // leaving fullscreen, in this run or the next, gives the window back at its size.
    if (!IsFullscreen()) {
        windowedWidth = width;
        windowedHeight = height;
        settings->SetNumber(_SETTING_WINDOW_WIDTH, static_cast<int>(width));
        settings->SetNumber(_SETTING_WINDOW_HEIGHT, static_cast<int>(height));
        settings->SaveFile();
    }
    // Called last, so the hook sees the new viewport and context size.
    OnWindowResized(contextWidth, contextHeight);
}

void Game::RecalculateViewport() {
    mainViewport = CalculateViewport(contextWidth, contextHeight, internalWidth, internalHeight);
    // The bars outside the viewport keep the frame's clear colour.
    const SDL_Rect clip = ToSDLRect(mainViewport);
    SDL_RenderSetClipRect(sdlContext.renderer, &clip);
}

unsigned int Game::GetContextWidth() const {
    return contextWidth;
}

unsigned int Game::GetContextHeight() const {
    return contextHeight;
}

Coordinate Game::GetContextSize() const {
    return Coordinate(contextWidth, contextHeight);
}

unsigned int Game::GetInternalWidth() const {
    return internalWidth;
}

unsigned int Game::GetInternalHeight() const {
    return internalHeight;
}

SignedCoordinate Game::GetInternalSize() const {
    return SignedCoordinate(static_cast<int32_t>(internalWidth),
                            static_cast<int32_t>(internalHeight));
}

Rectangle Game::GetMainViewport() const {
    return mainViewport;
}

// Nothing is cached: each getter below builds its own mapping from the current viewport and
// internal size.
ViewportMapping Game::GetViewportMapping() const {
    return ViewportMapping(mainViewport, internalWidth, internalHeight);
}

unsigned int Game::GetContextPixelsPerInternalPixel() const {
    return GetViewportMapping().GetPixelRatio();
}

float Game::GetInternalMarginWidth() const {
    return GetViewportMapping().GetMarginWidth();
}

float Game::GetInternalMarginHeight() const {
    return GetViewportMapping().GetMarginHeight();
}

SignedCoordinate Game::ContextToInternalCoordinate(const Coordinate& context) const {
    return GetViewportMapping().ContextToInternal(context);
}

SignedCoordinate Game::ViewportToInternalCoordinate(const Coordinate& viewportPoint) const {
    return GetViewportMapping().ViewportToInternal(viewportPoint);
}

Coordinate Game::InternalToContextCoordinate(const SignedCoordinate& internal) const {
    return GetViewportMapping().InternalToContext(internal);
}

Coordinate Game::InternalToViewportCoordinate(const SignedCoordinate& internal) const {
    return GetViewportMapping().InternalToViewport(internal);
}

Rectangle Game::InternalToContextRectangle(const SignedRectangle& internal) const {
    return GetViewportMapping().InternalToContext(internal);
}

Rectangle Game::InternalToViewportRectangle(const SignedRectangle& internal) const {
    return GetViewportMapping().InternalToViewport(internal);
}

}  // namespace lumo
