/*
 * Turns picture files and text lines into SDL textures. Each path builds a surface, reports its
 * size through optional out-pointers, and sets SDL's scale-quality hint before the texture is
 * created. It then converts the surface and frees it. Any failure ends the process with a message,
 * so callers never receive null. GetPixel reads raw bytes from a surface directly.
 */
#include "lumo/texture.h"

#include <cassert>
#include <utility>

#include "lumo/fatalerror.h"
#include "lumo/picturefile.h"
#include "lumo/resourcefile.h"
#include "lumo/sdlhandles.h"

namespace lumo {

namespace {

// FILTER_NEAREST and any unlisted value give "0", SDL's nearest-pixel sampling.
const char* ScaleQualityHint(e_FilterMode filterMode) {
    switch (filterMode) {
        case FILTER_LINEAR:
            return "1";
        case FILTER_BEST:
            return "2";
        default:
            return "0";
    }
}

// Either pointer may be null, and that size is then not reported.
void StoreSize(const SDL_Surface* surface, int* width, int* height) {
    if (width != nullptr) {
        *width = surface->w;
    }
    if (height != nullptr) {
        *height = surface->h;
    }
}

// Frees the surface; null when no texture could be made (SDL_GetError says why).
SDL_Texture* ConvertSurface(SDL_Renderer* renderer, SurfacePointer surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    // Freed right after conversion, whether it worked or not.
    surface.reset();
    return texture;
}

SDL_Surface* RenderTextSurface(TTF_Font* font, const std::string& text, const SDL_Color& color,
                               e_FilterMode filterMode) {
    // The hint is set here because SDL reads it when the texture is made. FILTER_BEST and other
    // modes return null, which RenderText treats as fatal.
    switch (filterMode) {
        case FILTER_NEAREST:
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
            return TTF_RenderUTF8_Solid(font, text.c_str(), color);
        case FILTER_LINEAR:
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
            return TTF_RenderUTF8_Blended(font, text.c_str(), color);
        default:
            return nullptr;
    }
}

}  // namespace

SDL_Texture* LoadSDLTexture(SDL_Renderer* renderer, const std::string& path,
                            e_FilterMode filterMode, int* width, int* height) {
    const std::string what = "could not load texture file";
    // The renderer's largest texture side is passed, so oversized pictures are refused before
    // decoding.
    PictureLoading picture = LoadPicture(path, GetMaxTextureSide(renderer));
    if (!picture.surface) {
        ExitWithFatalError(DescribeResourceFailure(what, path, picture.status, picture.reason));
    }
    StoreSize(picture.surface.get(), width, height);
    // Must come before conversion, since the texture takes the hint current at its creation.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, ScaleQualityHint(filterMode));
    SDL_Texture* texture = ConvertSurface(renderer, std::move(picture.surface));
    if (texture == nullptr) {
        // A conversion failure is reported as a refusal, with SDL's own error as the reason.
        ExitWithFatalError(
            DescribeResourceFailure(what, path, REGULARFILE_REFUSED, SDL_GetError()));
    }
    return texture;
}

SDL_Texture* RenderText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text,
                        const SDL_Color& color, e_FilterMode filterMode, int* width, int* height) {
    SurfacePointer surface(RenderTextSurface(font, text, color, filterMode));
    if (!surface) {
        ExitWithFatalError("could not render text \"" + text + "\"");
    }
    StoreSize(surface.get(), width, height);
    SDL_Texture* texture = ConvertSurface(renderer, std::move(surface));
    if (texture == nullptr) {
        ExitWithFatalError("could not convert surface to texture");
    }
    return texture;
}

unsigned int GetPixel(SDL_Surface* surface, int x, int y) {
    const int bpp = surface->format->BytesPerPixel;
    assert(bpp == 4);
    assert(x >= 0 && x < surface->w && y >= 0 && y < surface->h);
    const Uint8* pixels = static_cast<const Uint8*>(surface->pixels);
    // Indexes by pitch because rows may be padded: x 3, y 2 and pitch 64 give byte 140.
    return pixels[y * surface->pitch + x * bpp];
}

}  // namespace lumo
