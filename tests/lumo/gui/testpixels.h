#ifndef TESTS_LUMO_GUI_TESTPIXELS_H
#define TESTS_LUMO_GUI_TESTPIXELS_H

#include <SDL.h>

#include "common/softwarecanvas.h"

// The pixel at context (x, y) of what the renderer has drawn so far.
inline Rgba ReadRendererPixel(SDL_Renderer* renderer, int x, int y) {
    const SDL_Rect pixel = {x, y, 1, 1};
    Uint8 bytes[4] = {0, 0, 0, 0};
    SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA32, bytes, 4);
    return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

inline void ClearToBlack(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

#endif
