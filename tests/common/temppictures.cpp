#include "common/temppictures.h"

#include <SDL_image.h>

#include "common/requiresdl.h"
#include "lumo/sdlhandles.h"

std::string TempPictures::Write(const std::string& name, int width, int height,
                                const std::function<Rgba(int x, int y)>& colorAt) const {
    const lumo::SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    RequireSDL(surface != nullptr, "TempPictures", "SDL_CreateRGBSurfaceWithFormat");
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Rgba color = colorAt(x, y);
            row[x] = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
        }
    }
    const std::string path = File(name);
    const int saved = IMG_SavePNG(surface.get(), path.c_str());
    RequireSDL(saved == 0, "TempPictures", "IMG_SavePNG");
    return path;
}
