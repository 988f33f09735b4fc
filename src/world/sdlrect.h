/*
 * Converts the engine's signed and unsigned rectangles to SDL_Rect, field for field, keeping the
 * same pixel values.
 */
#ifndef WORLD_SDLRECT_H
#define WORLD_SDLRECT_H

#include <SDL.h>

#include "lumo/coordinate.h"

// The engine's rectangles as SDL takes them; same pixels.
inline SDL_Rect ToSDLRect(const lumo::SignedRectangle& rectangle) {
    return SDL_Rect{rectangle.position.x, rectangle.position.y, rectangle.size.x, rectangle.size.y};
}

inline SDL_Rect ToSDLRect(const lumo::Rectangle& rectangle) {
    // Each unsigned field is cast to int for SDL, which keeps its value while it fits in an int.
    return SDL_Rect{static_cast<int>(rectangle.position.x), static_cast<int>(rectangle.position.y),
                    static_cast<int>(rectangle.size.x), static_cast<int>(rectangle.size.y)};
}

#endif
