/*
 * Implements Sprite. LoadFile takes a texture from the shared library, CreateText renders a text
 * line into one, and Fill makes a solid colour. DeleteTexture gives the texture up, and the
 * destructor, CreateText and Fill all call it first. Draw cuts the selected cell out of the
 * sub-sprite grid and builds a destination rectangle centred on the placement. It sets tint, alpha
 * and blending on the texture afresh on every draw, then uses a plain clipped copy or a rotated
 * and mirrored copy. The world overload only projects the placement to the screen first.
 */
#include "lumo/sprite.h"

#include "lumo/angles.h"
#include "lumo/clippedcopy.h"
#include "lumo/projection.h"
#include "lumo/sdlhandles.h"
#include "lumo/texturelibrary.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace lumo {

namespace {

// Values outside 0..1 are clamped: wrapping them into one byte would turn a bright tint dark.
Uint8 RoundToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Truncates rather than rounds, so 0.5 gives 127 here where RoundToByte gives 128.
Uint8 TruncateToByte(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

// The flags are OR-ed, so asking for the same mirroring twice still mirrors once.
SDL_RendererFlip AddFlip(SDL_RendererFlip flags, SDL_RendererFlip more) {
    return static_cast<SDL_RendererFlip>(flags | more);
}

}  // namespace

Sprite::Sprite(SDL_Renderer* renderer) : renderer(renderer) {}

Sprite::~Sprite() {
    DeleteTexture();
}

void Sprite::LoadFile(const std::string& path, e_FilterMode filterMode, unsigned int xSubsprites,
                      unsigned int ySubsprites) {
    // A sprite loads a file only while it has no texture, so DeleteTexture must come first to load
    // another.
    assert(texture == nullptr);
    assert(xSubsprites >= 1 && ySubsprites >= 1);
    texture = TextureLibrary::GetInstance()->FetchTexture(renderer, path, filterMode, &textureWidth,
                                                          &textureHeight, true);
    this->xSubsprites = xSubsprites;
    this->ySubsprites = ySubsprites;
}

void Sprite::CreateText(TTF_Font* font, const std::string& text, const std::array<float, 4>& color,
                        e_FilterMode filterMode) {
    // Runs before the empty check, so an empty text also removes the old texture.
    DeleteTexture();
    // SDL_ttf refuses to render an empty line; a blank label simply draws nothing.
    if (text.empty()) {
        return;
    }
    const SDL_Color sdlColor = {TruncateToByte(color[0]), TruncateToByte(color[1]),
                                TruncateToByte(color[2]), TruncateToByte(color[3])};
    texture = RenderText(renderer, font, text, sdlColor, filterMode, &textureWidth, &textureHeight);
}

void Sprite::Fill(unsigned int width, unsigned int height, const std::array<float, 4>& color) {
    DeleteTexture();
    const SurfacePointer surface(SDL_CreateRGBSurface(
        0, static_cast<int>(width), static_cast<int>(height), 32, rmask, gmask, bmask, amask));
    // When the surface cannot be made, the sprite keeps no texture and zero sizes, and Draw then
    // does nothing.
    if (!surface) {
        return;
    }
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, TruncateToByte(color[0]), TruncateToByte(color[1]),
                             TruncateToByte(color[2]), TruncateToByte(color[3])));
    texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (texture != nullptr) {
        // Sizes are set only on success, so a failed conversion leaves them at zero.
        textureWidth = static_cast<int32_t>(width);
        textureHeight = static_cast<int32_t>(height);
    }
}

void Sprite::DeleteTexture() {
    if (texture == nullptr) {
        return;
    }
    // The library answers false for text and fill textures it never handed out, so the sprite
    // destroys those itself.
    if (!TextureLibrary::GetInstance()->ReleaseTexture(texture)) {
        SDL_DestroyTexture(texture);
    }
    // Zeroed so GetWidth and GetHeight report 0 while there is no texture.
    textureWidth = 0;
    textureHeight = 0;
    texture = nullptr;
}

void Sprite::SelectSubsprite(unsigned int x, unsigned int y) {
    assert(x < xSubsprites);
    assert(y < ySubsprites);
    selectedX = x;
    selectedY = y;
}

void Sprite::SetRGBMultiplier(float r, float g, float b) {
    redMultiplier = r;
    greenMultiplier = g;
    blueMultiplier = b;
}

void Sprite::SetAlpha(float alpha) {
    this->alpha = alpha;
}

void Sprite::SetFlip(SDL_RendererFlip flip) {
    this->flip = flip;
}

void Sprite::Draw(const Spatial& screen) const {
    if (texture == nullptr) {
        return;
    }
    SDL_RendererFlip flags = flip;
    float width = screen.scale.x;
    float height = screen.scale.y;
    // A negative scale is turned into a positive size plus a mirror flag, because SDL takes only
    // positive rectangle sizes.
    if (width < 0.0f) {
        width = -width;
        flags = AddFlip(flags, SDL_FLIP_HORIZONTAL);
    }
    if (height < 0.0f) {
        height = -height;
        flags = AddFlip(flags, SDL_FLIP_VERTICAL);
    }

    const int cellWidth = static_cast<int>(GetWidth());
    const int cellHeight = static_cast<int>(GetHeight());
    // The cell is found by integer division of the texture size: a 128-pixel-wide texture in 4
    // columns gives 32-pixel cells, and column 2 starts at x 64.
    const SDL_Rect source = {cellWidth * static_cast<int>(selectedX),
                             cellHeight * static_cast<int>(selectedY), cellWidth, cellHeight};
    // The left edge is floored and the size ceiled: x 10.5 with width 4.6 gives left floor(8.2) =
    // 8 and width 5.
    const SDL_Rect destination = {static_cast<int>(std::floor(screen.position.x - width / 2.0f)),
                                  static_cast<int>(std::floor(screen.position.y - height / 2.0f)),
                                  static_cast<int>(std::ceil(width)),
                                  static_cast<int>(std::ceil(height))};

    // Textures are shared between sprites, so every draw sets its own modulation afresh.
    SDL_SetTextureColorMod(texture, RoundToByte(redMultiplier), RoundToByte(greenMultiplier),
                           RoundToByte(blueMultiplier));
    SDL_SetTextureAlphaMod(texture, RoundToByte(alpha));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // Converts the rotation from radians to degrees, the unit SDL_RenderCopyEx takes.
    const double angle_degrees = screen.rotation / _PI * 180.0f;
    // Without rotation or mirroring, the plain clipped copy is used instead of SDL_RenderCopyEx.
    if (angle_degrees == 0.0 && flags == SDL_FLIP_NONE) {
        RenderCopyClipped(renderer, texture, source, destination);
        return;
    }
    // A null centre makes SDL turn the copy about the centre of the destination rectangle.
    SDL_RenderCopyEx(renderer, texture, &source, &destination, angle_degrees, nullptr, flags);
}

void Sprite::Draw(const Spatial& spatial, const Rectangle& viewport, const Camera& camera) const {
    Draw(WorldToScreenSpatial(spatial, viewport, camera));
}

}  // namespace lumo
