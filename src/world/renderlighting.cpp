// The lighting half of the render system: the CPU lightmap and the glow pass.
#include <cassert>
#include <cstdio>
#include <cstring>

#include "lumo/clippedcopy.h"
#include "lumo/game.h"
#include "lumo/sdlrect.h"
#include "world/lightmap.h"
#include "world/rendersystem.h"

// From SDL 2.0.4 on, SDL_BlitScaled clips a partly outside destination together with its source;
// older versions needed the source clipped by hand.
static_assert(SDL_VERSION_ATLEAST(2, 0, 4), "the light stamps need SDL 2.0.4 or later");

// The lightmap is sized from the drawing viewport; the width and height arguments are not read.
// Example: 1280x720 with divisor 8 gives a 160x90 lightmap.
void RenderSystem::CreateResizableLightingAssets(unsigned int, unsigned int) {
    const lumo::Coordinate size = GetLightmapSize(GetDrawingViewport(), lightmapDivisor);
    // Returning here leaves both pointers null, so HasLightmap stays false and stamping and
    // rendering skip.
    if (size.x == 0 || size.y == 0) {
        printf("window too small for the lightmap: lighting paused until it grows\n");
        return;
    }
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Masks 0: SDL's default 32-bit layout, bytes blue, green, red, unused, as ARGB8888 below.
    lightmapSurface.reset(SDL_CreateRGBSurface(0, width, height, lightmapDepth, 0, 0, 0, 0));
    // The lightmap is stretched over the viewport with linear filtering.
    if (SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1") == SDL_FALSE) {
        printf("could not set render scale quality hint\n");
    }
    // The scale-quality hint applies to textures as they are created, so it is raised only around
    // this creation and lowered straight after.
    lightmapTexture.reset(SDL_CreateTexture(game->GetSDLRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, width, height));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

void RenderSystem::DeleteResizableLightingAssets() {
    lightmapTexture.reset();
    lightmapSurface.reset();
}

bool RenderSystem::HasLightmap() const {
    // Either creation can fail alone, and lighting needs both.
    return lightmapSurface != nullptr && lightmapTexture != nullptr;
}

void RenderSystem::PrepareLighting() {
    lightQueue.clear();
    if (HasLightmap()) {
        // Pitch times height also clears any row padding. Black here becomes the ambient tint once
        // the mix runs.
        std::memset(lightmapSurface->pixels, 0,
                    static_cast<size_t>(lightmapSurface->pitch) * lightmapSurface->h);
    }
}

void RenderSystem::DrawLight(const lumo::Vector2& position, float radius,
                             std::array<float, 3> color, bool glow) const {
    if (glow) {
        // Glows are queued before the lightmap checks, so a light off the lightmap or without a
        // lightmap still enters the queue.
        lightQueue.push_back(LightQueueEntry{position, radius, color});
    }
    if (!HasLightmap()) {
        return;
    }
    const lumo::SignedRectangle stamp =
        GetLightStampRectangle(position, radius, GetDrawingViewport(), lightmapDivisor);
    if (!IsStampOnLightmap(stamp, lightmapSurface->w, lightmapSurface->h)) {
        return;
    }
    SDL_Rect source{0, 0, lightImage->w, lightImage->h};
    SDL_Rect destination = lumo::ToSDLRect(stamp);
    SDL_SetSurfaceBlendMode(lightImage.get(), SDL_BLENDMODE_ADD);
    // With additive blending, overlapping lights sum per channel and saturate at 255.
    SDL_SetSurfaceBlendMode(lightmapSurface.get(), SDL_BLENDMODE_NONE);
    const std::array<uint8_t, 3> modulation = GetStampColorModulation(color);
    // The modulation scales the light image's channels. Example: a 0.5 channel gives 191, so a
    // white stamp pixel adds 191.
    SDL_SetSurfaceColorMod(lightImage.get(), modulation[0], modulation[1], modulation[2]);
    // SDL clips the destination to the lightmap and the source along with it.
    SDL_BlitScaled(lightImage.get(), &source, lightmapSurface.get(), &destination);
}

void RenderSystem::RenderLightingResult() {
    if (!HasLightmap()) {
        return;
    }
    SDL_Surface* surface = lightmapSurface.get();
    // ApplyAmbientMix walks the pixels as one unbroken run of 4-byte pixels, so rows must carry no
    // padding.
    assert(surface->pitch == surface->w * 4);
    ApplyAmbientMix(static_cast<uint8_t*>(surface->pixels),
                    static_cast<size_t>(surface->w) * surface->h);
    SDL_Texture* texture = lightmapTexture.get();
    SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch);
    // The multiply scales each screen channel by the lightmap value over 255: white leaves the
    // scene unchanged, and darker pixels darken and tint it.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_MOD);
    const SDL_Rect viewport = lumo::ToSDLRect(GetDrawingViewport());
    SDL_RenderCopyEx(game->GetSDLRenderer(), texture, nullptr, &viewport, 0.0, nullptr,
                     SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    DrawGlows();
}

void RenderSystem::DrawGlows() {
    // The glow texture belongs to the shared highlight sprite, so its blend mode and colour
    // modulation are restored at the end for any other use of it.
    SDL_Texture* glow = highlightSprite->GetTexture();
    SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_ADD);
    const SDL_Rect source{0, 0, static_cast<int>(highlightSprite->GetWidth()),
                          static_cast<int>(highlightSprite->GetHeight())};
    for (const LightQueueEntry& light : lightQueue) {
        // Queued positions are screen positions already: no viewport offset.
        const SDL_Rect destination = lumo::ToSDLRect(GetGlowRectangle(light.position, light.radius));
        const std::array<uint8_t, 3> modulation = GetGlowColorModulation(light.color);
        SDL_SetTextureColorMod(glow, modulation[0], modulation[1], modulation[2]);
        lumo::RenderCopyClipped(game->GetSDLRenderer(), glow, source, destination);
    }
    SDL_SetTextureBlendMode(glow, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(glow, 255, 255, 255);
}
