/*
 * Gives tests an SDL renderer that draws in software into an RGBA32 surface in memory, whose
 * pixels can be cleared to a colour and read back one at a time. Construction starts SDL video on
 * the dummy driver and SDL_ttf, aborting with the failing call named, and destruction releases
 * them in reverse order.
 */
#include "common/softwarecanvas.h"

#include <SDL_ttf.h>

#include <cassert>

#include "common/requiresdl.h"

std::ostream& operator<<(std::ostream& out, const Rgba& color) {
    return out << "rgba(" << int(color.r) << ", " << int(color.g) << ", " << int(color.b) << ", "
               << int(color.a) << ")";
}

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    // An explicit SDL_VIDEODRIVER in the environment still wins over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    RequireSDL(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "SoftwareCanvas", "SDL_InitSubSystem");
    RequireSDL(TTF_Init() == 0, "SoftwareCanvas", "TTF_Init");
    // RGBA32 keeps the bytes in memory in the order red, green, blue, alpha on every machine.
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    RequireSDL(surface != nullptr, "SoftwareCanvas", "SDL_CreateRGBSurfaceWithFormat");
    renderer = SDL_CreateSoftwareRenderer(surface);
    RequireSDL(renderer != nullptr, "SoftwareCanvas", "SDL_CreateSoftwareRenderer");
}

SoftwareCanvas::~SoftwareCanvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SoftwareCanvas::Clear(const Rgba& color) {
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
}

Rgba SoftwareCanvas::ReadPixel(int x, int y) const {
    assert(x >= 0 && x < surface->w && y >= 0 && y < surface->h);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // Rows lie pitch bytes apart, which may exceed the width times four, so the offset uses pitch
    // for the row and four bytes per pixel for the column: at x 2, y 1 and pitch 64 the pixel
    // starts at byte 72.
    const auto* pixel = reinterpret_cast<const Uint32*>(pixels + y * surface->pitch + x * 4);
    Rgba rgba;
    SDL_GetRGBA(*pixel, surface->format, &rgba.r, &rgba.g, &rgba.b, &rgba.a);
    return rgba;
}
