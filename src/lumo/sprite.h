#ifndef LUMO_SPRITE_H
#define LUMO_SPRITE_H

#include "lumo/coordinate.h"
#include "lumo/spatial.h"
#include "lumo/texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>

namespace lumo {

/// The engine's drawable: one texture, optionally cut into a grid of equal cells, drawn centred on
/// a placement with rotation, mirroring, a colour multiplier and an alpha.
class Sprite {
public:
    /// renderer is not owned; it draws and creates the textures.
    explicit Sprite(SDL_Renderer* renderer);
    virtual ~Sprite();

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Takes the picture from the shared texture library (ending the process when it cannot be
    /// loaded) and cuts it into xSubsprites columns by ySubsprites rows, both at least 1. Only on a
    /// sprite without a texture.
    void LoadFile(const std::string& path, e_FilterMode filterMode, unsigned int xSubsprites,
                  unsigned int ySubsprites);
    /// Replaces the texture by one line of text; color is red, green, blue, alpha in 0..1, and
    /// filterMode must be FILTER_NEAREST or FILTER_LINEAR. An empty text leaves no texture.
    void CreateText(TTF_Font* font, const std::string& text, const std::array<float, 4>& color,
                    e_FilterMode filterMode);
    /// Replaces the texture by width x height pixels of one colour (red, green, blue, alpha, 0..1).
    void Fill(unsigned int width, unsigned int height, const std::array<float, 4>& color);
    /// Gives a picture back to the library, or destroys a text or fill texture.
    void DeleteTexture();

    /// Picks the grid cell drawn; x and y must lie inside the grid.
    void SelectSubsprite(unsigned int x, unsigned int y);
    /// Multipliers in 0..1, applied from the next draw on.
    void SetRGBMultiplier(float r, float g, float b);
    /// Opacity 0..1, applied from the next draw on.
    void SetAlpha(float alpha);
    /// Mirroring applied on every draw, on top of any mirroring by a negative scale.
    void SetFlip(SDL_RendererFlip flip);

    /// Null without a texture; owned by the sprite or the texture library.
    SDL_Texture* GetTexture() const { return texture; }
    /// Width of one grid cell in pixels.
    unsigned int GetWidth() const { return static_cast<unsigned int>(textureWidth) / xSubsprites; }
    /// Height of one grid cell in pixels.
    unsigned int GetHeight() const {
        return static_cast<unsigned int>(textureHeight) / ySubsprites;
    }
    /// Grid column drawn.
    unsigned int GetSelectedX() const { return selectedX; }
    /// Grid row drawn.
    unsigned int GetSelectedY() const { return selectedY; }

    /// Draws the selected cell centred on screen.position (pixels), screen.scale pixels large (a
    /// negative component mirrors that axis), turned by screen.rotation radians about its centre.
    void Draw(const Spatial& screen) const;
    /// Draws at a world placement seen by camera inside viewport (pixels).
    void Draw(const Spatial& spatial, const Rectangle& viewport, const Camera& camera) const;

private:
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    int32_t textureWidth = 0;
    int32_t textureHeight = 0;
    float redMultiplier = 1.0f;
    float greenMultiplier = 1.0f;
    float blueMultiplier = 1.0f;
    float alpha = 1.0f;
    unsigned int xSubsprites = 1;
    unsigned int ySubsprites = 1;
    unsigned int selectedX = 0;
    unsigned int selectedY = 0;
};

}  // namespace lumo

#endif
