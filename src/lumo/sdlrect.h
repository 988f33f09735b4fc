#ifndef LUMO_SDLRECT_H
#define LUMO_SDLRECT_H

#include <SDL.h>

#include "lumo/coordinate.h"

namespace lumo {

/// The engine's rectangles as SDL takes them; same pixels, fractions cut off.
inline SDL_Rect ToSDLRect(const SignedRectangle& rectangle) {
    return SDL_Rect{rectangle.position.x, rectangle.position.y, rectangle.size.x, rectangle.size.y};
}

inline SDL_Rect ToSDLRect(const Rectangle& rectangle) {
    return SDL_Rect{static_cast<int>(rectangle.position.x), static_cast<int>(rectangle.position.y),
                    static_cast<int>(rectangle.size.x), static_cast<int>(rectangle.size.y)};
}

}  // namespace lumo

#endif
