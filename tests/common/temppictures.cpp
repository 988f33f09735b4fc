/*
 * Writes pictures into the folder in two ways: real PNG files built pixel by pixel on an SDL
 * surface and saved through SDL_image, and files written byte by byte that state a size but hold
 * no image data.
 */
#include "common/temppictures.h"

#include <SDL_image.h>

#include <fstream>

#include "common/requiresdl.h"
#include "lumo/sdlhandles.h"

std::string TempPictures::Write(const std::string& name, int width, int height,
                                const std::function<Rgba(int x, int y)>& colorAt) const {
    const lumo::SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    RequireSDL(surface != nullptr, "TempPictures", "SDL_CreateRGBSurfaceWithFormat");
    for (int y = 0; y < height; ++y) {
        // Rows lie pitch bytes apart, which can exceed width times four, so each row is found from
        // pitch and not from y * width.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const Rgba color = colorAt(x, y);
            // SDL_MapRGBA packs the four bytes in the surface's RGBA32 layout.
            row[x] = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
        }
    }
    const std::string path = File(name);
    const int saved = IMG_SavePNG(surface.get(), path.c_str());
    RequireSDL(saved == 0, "TempPictures", "IMG_SavePNG");
    return path;
}

std::string TempPictures::WriteHeaderOnly(const std::string& name, uint32_t width,
                                          uint32_t height) const {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Each side goes out as four bytes, most significant first: a width of 300 gives 00 00 01 2C.
    for (const uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((side >> shift) & 0xFF);
        }
    }
    // Bit depth 8, RGBA, then compression, filter and interlace methods 0 and a blank CRC.
    bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    const std::string path = File(name);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
