#ifndef LUMO_TEXTURE_H
#define LUMO_TEXTURE_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace lumo {

/// How a texture is sampled when scaled: the value of SDL's scale-quality hint when it is created.
enum e_FilterMode : int {
    FILTER_NEAREST = 0,
    FILTER_LINEAR = 1,
    FILTER_BEST = 2,
};

/// Channel masks of the engine's own 32-bit surfaces: bytes in memory are red, green, blue, alpha
/// on a little-endian machine.
constexpr Uint32 rmask = 0x000000FF;
constexpr Uint32 gmask = 0x0000FF00;
constexpr Uint32 bmask = 0x00FF0000;
constexpr Uint32 amask = 0xFF000000;

/// One record of the texture library.
struct Texture {
    SDL_Texture* texture = nullptr;  ///< destroyed by the library when referenceCount drops to 0
    std::string path;                ///< exactly as requested, not normalised
    bool shared = false;             ///< may be found by path and released by texture
    /// Users of the texture: FetchTexture calls not yet released.
    int32_t referenceCount = 0;
    int32_t width = 0;   ///< pixels
    int32_t height = 0;  ///< pixels
};

/// Loads a PNG file into a texture sampled with filterMode; width and height (pixels) may be
/// null. Ends the process with status 1, after a line naming the file and why, when the file
/// cannot be loaded (see LoadPicture; pictures larger than the renderer can hold are refused
/// before they are decoded) or converted. The caller owns the texture.
SDL_Texture* LoadSDLTexture(SDL_Renderer* renderer, const std::string& path,
                            e_FilterMode filterMode, int* width, int* height);

/// Renders one line of UTF-8 text: FILTER_NEAREST renders it solid, FILTER_LINEAR blended; any
/// other mode, or a text that cannot be rendered, ends the process with status 1. width and height
/// (pixels) may be null. The caller owns the texture.
SDL_Texture* RenderText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text,
                        const SDL_Color& color, e_FilterMode filterMode, int* width, int* height);

/// The first byte in memory of the 4-byte pixel at column x, row y.
unsigned int GetPixel(SDL_Surface* surface, int x, int y);

}  // namespace lumo

#endif
