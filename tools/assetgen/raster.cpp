/*
 * Colour helpers and a floating-point Canvas whose pixels sit row by row in one vector. SavePng
 * turns those pixels into an 8-bit RGBA SDL surface and writes it with SDL_image.
 */
#include "raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "lumo/sdlhandles.h"

namespace assetgen {

float Clamp01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

// Example: edges 0 and 2 with value 1 give t 0.5 and a result of 0.5; a falling edge from 1 to 0
// with value 0.25 gives t 0.75 and 0.84375.
float SmoothStep(float edge0, float edge1, float value) {
    const float t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

Rgba Mix(const Rgba& from, const Rgba& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

// Only the colour channels scale; alpha is kept as it is.
Rgba Scaled(const Rgba& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// Every pixel starts as transparent black, because Rgba's members default to zero.
Canvas::Canvas(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width * height)) {
    assert(width > 0 && height > 0);
}

const Rgba& Canvas::At(int x, int y) const {
    assert(x >= 0 && x < width && y >= 0 && y < height);
    // Row-major index: on a canvas 32 wide, pixel (3, 2) is element 2 * 32 + 3 = 67.
    return pixels[static_cast<size_t>(y * width + x)];
}

void Canvas::Set(int x, int y, const Rgba& color) {
    assert(x >= 0 && x < width && y >= 0 && y < height);
    pixels[static_cast<size_t>(y * width + x)] = color;
}

namespace {

uint8_t ToByte(float value) {
    // Clamped first, so out-of-range channels saturate; 0.5 becomes 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255.0f));
}

}  // namespace

bool Canvas::SavePng(const std::string& path) const {
    lumo::SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        printf("could not create a %dx%d surface for %s: %s\n", width, height, path.c_str(),
               SDL_GetError());
        return false;
    }
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the surface's pitch, which can be wider than 4 * width bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgba& color = At(x, y);
            // SDL_PIXELFORMAT_RGBA32 fixes the bytes in memory as r, g, b, a on any byte order, so
            // they are written one by one.
            row[4 * x + 0] = ToByte(color.r);
            row[4 * x + 1] = ToByte(color.g);
            row[4 * x + 2] = ToByte(color.b);
            row[4 * x + 3] = ToByte(color.a);
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        printf("could not write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace assetgen
