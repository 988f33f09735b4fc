/*
 * Gathers light on a CPU surface and lays it over the scene. Stamp blits a colour-modulated light
 * picture onto the surface additively and queues lights that glow. Render applies the ambient mix,
 * uploads the surface to a streaming texture, multiplies it over the viewport and then adds the
 * queued glows. Stamp, Clear and Render do their pixel work only after a Resize has made both the
 * surface and the texture. Clear empties the glow queue and blackens the surface, so it begins a
 * new set of lights.
 */
#include "world/lightmap.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "lumo/clippedcopy.h"
#include "lumo/fatalerror.h"
#include "lumo/picturefile.h"
#include "lumo/resourcefolder.h"
#include "lumo/sdlrect.h"
#include "world/lightmath.h"

// From SDL 2.0.4 on, SDL_BlitScaled clips a partly outside destination together with its source;
// older versions needed the source clipped by hand.
static_assert(SDL_VERSION_ATLEAST(2, 0, 4), "the light stamps need SDL 2.0.4 or later");

Lightmap::Lightmap(SDL_Renderer* renderer) : renderer(renderer) {
    glowSprite = std::make_unique<lumo::Sprite>(renderer);
    const std::string glowPicture = lumo::ResourcePath("engine/gfx/highlight.png");
    glowSprite->LoadFile(glowPicture, lumo::FILTER_BEST, 1, 1);
    // The glow's see-through corners add nothing, so they are not drawn.
    const lumo::PictureLoading glow = lumo::LoadPicture(glowPicture, lumo::_MAX_PICTURE_SIDE);
    // A glow picture that fails to load is not fatal; only the stamp picture below must load.
    if (glow.surface) {
        glowSpans = lumo::FindVisibleTexelSpans(glow.surface.get());
    }
    const std::string stampPicture = lumo::ResourcePath("engine/gfx/light.png");
    lumo::PictureLoading stamp = lumo::LoadPicture(stampPicture, lumo::_MAX_PICTURE_SIDE);
    if (!stamp.surface) {
        lumo::ExitWithFatalError("could not load light texture " + stampPicture + ": " +
                                 stamp.reason);
    }
    stampImage = std::move(stamp.surface);
}

void Lightmap::Resize(const lumo::Rectangle& viewport) {
    // Releasing first means a zero-sized or failed resize leaves no stale surface. HasSurface then
    // stays false and all pixel work is skipped until a later Resize succeeds.
    Release();
    const lumo::Coordinate size = GetLightmapSize(viewport, divisor);
    if (size.x == 0 || size.y == 0) {
        printf("window too small for the lightmap: lighting paused until it grows\n");
        return;
    }
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Masks 0: SDL's default 32-bit layout, bytes blue, green, red, unused, as ARGB8888 below.
    surface.reset(SDL_CreateRGBSurface(0, width, height, depth, 0, 0, 0, 0));
    // The lightmap is stretched over the viewport with linear filtering.
    if (SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1") == SDL_FALSE) {
        printf("could not set render scale quality hint\n");
    }
    texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    width, height));
    // SDL reads this hint when a texture is created, so only the lightmap texture is filtered;
    // textures made later stay nearest-pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

void Lightmap::Release() {
    texture.reset();
    surface.reset();
}

bool Lightmap::HasSurface() const {
    return surface != nullptr && texture != nullptr;
}

void Lightmap::Clear() {
    queue.clear();
    if (HasSurface()) {
        // Pitch times height also covers any padding at the end of each row; all bytes 0 means no
        // light gathered yet.
        std::memset(surface->pixels, 0, static_cast<size_t>(surface->pitch) * surface->h);
    }
}

void Lightmap::Stamp(const lumo::Vector2& position, float radius, std::array<float, 3> color,
                     bool glow, const lumo::Rectangle& viewport) {
    // Glows are queued even without a surface, but Render returns before drawing them in that
    // case, and Clear drops them.
    if (glow) {
        queue.push_back(LightQueueEntry{position, radius, color});
    }
    if (!HasSurface()) {
        return;
    }
    const lumo::SignedRectangle stamp = GetLightStampRectangle(position, radius, viewport, divisor);
    if (!IsStampOnLightmap(stamp, surface->w, surface->h)) {
        return;
    }
    SDL_Rect source{0, 0, stampImage->w, stampImage->h};
    SDL_Rect destination = lumo::ToSDLRect(stamp);
    // Set on every stamp because the stamp image is shared state. Additive blending sums
    // overlapping lights per channel, saturating at 255.
    SDL_SetSurfaceBlendMode(stampImage.get(), SDL_BLENDMODE_ADD);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    const std::array<uint8_t, 3> modulation = GetStampColorModulation(color);
    // Colour modulation scales the stamp's channels by the light's colour, so one picture serves
    // every colour.
    SDL_SetSurfaceColorMod(stampImage.get(), modulation[0], modulation[1], modulation[2]);
    // SDL clips the destination to the lightmap and the source along with it.
    SDL_BlitScaled(stampImage.get(), &source, surface.get(), &destination);
}

void Lightmap::Render(const lumo::Rectangle& viewport) {
    if (!HasSurface()) {
        return;
    }
    // ApplyAmbientMix walks w x h pixels as one packed run, which holds only when rows carry no
    // padding.
    assert(surface->pitch == surface->w * 4);
    ApplyAmbientMix(static_cast<uint8_t*>(surface->pixels),
                    static_cast<size_t>(surface->w) * surface->h);
    SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch);
    // MOD multiplies the drawn scene by the stretched lightmap: a black texel blacks out the scene
    // there, a white one leaves it as drawn.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_MOD);
    const SDL_Rect destination = lumo::ToSDLRect(viewport);
    SDL_RenderCopyEx(renderer, texture.get(), nullptr, &destination, 0.0, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    // Glows are drawn after the multiply, so they brighten the lit scene instead of being darkened
    // by the lightmap.
    DrawGlows();
}

void Lightmap::DrawGlows() {
    SDL_Texture* glow = glowSprite->GetTexture();
    SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
    const SDL_Rect source{0, 0, static_cast<int>(glowSprite->GetWidth()),
                          static_cast<int>(glowSprite->GetHeight())};
    for (const LightQueueEntry& light : queue) {
        // Queued positions are screen positions already: no viewport offset.
        const SDL_Rect destination =
            lumo::ToSDLRect(GetGlowRectangle(light.position, light.radius));
        const std::array<uint8_t, 3> modulation = GetGlowColorModulation(light.color);
        SDL_SetTextureColorMod(glow, modulation[0], modulation[1], modulation[2]);
        lumo::RenderCopyVisible(renderer, glow, glowSpans, source, destination);
    }
    // The shared glow texture is left unblended and unmodulated for any later use.
    SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(glow, 255, 255, 255);
}
