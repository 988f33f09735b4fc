#ifndef TESTS_LUMO_GUI_TESTPIXELS_H
#define TESTS_LUMO_GUI_TESTPIXELS_H

#include <SDL.h>

#include <algorithm>
#include <climits>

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

// Where pixels of one colour lie, in context pixels.
struct Ink {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    bool Found() const { return left <= right; }
};

// The pixels of the colour in the renderer's rectangle x, y, width, height.
inline Ink FindInk(SDL_Renderer* renderer, const Rgba& color, int x, int y, int width, int height) {
    Ink ink;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (ReadRendererPixel(renderer, column, row) == color) {
                ink.left = std::min(ink.left, column);
                ink.right = std::max(ink.right, column);
                ink.top = std::min(ink.top, row);
                ink.bottom = std::max(ink.bottom, row);
            }
        }
    }
    return ink;
}

#endif
