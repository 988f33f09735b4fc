#ifndef LUMO_GUI_SHADEDRECTANGLERENDERER_H
#define LUMO_GUI_SHADEDRECTANGLERENDERER_H

#include <SDL.h>

#include <array>
#include <cstdint>

#include "lumo/coordinate.h"
#include "lumo/gui/guistyle.h"

namespace lumo {
class Game;

namespace gui {

/// The five fills of a bevelled rectangle, in context pixels, in drawing order.
struct BevelRectangles {
    /// The inside, in the fill colour.
    SDL_Rect fill;
    SDL_Rect top;     ///< light; owns the top-left corner
    SDL_Rect left;    ///< light
    SDL_Rect bottom;  ///< dark; leaves the bottom-left corner to the fill
    SDL_Rect right;   ///< dark; leaves the top-right corner to the fill
};

/// area: context pixels, read as signed (SDL's rectangles take negative corners); border: the
/// edge width in context pixels.
BevelRectangles CalculateBevelRectangles(const lumo::Rectangle& area, int border);

/// A colour component 0 to 1 as a byte: times 255, truncated, low 8 bits kept.
uint8_t ToColorByte(float component);

/// Draws bevelled rectangles on the game's renderer, for panels and buttons.
class ShadedRectangleRenderer {
public:
    explicit ShadedRectangleRenderer(lumo::Game* game);  ///< game: not owned
    virtual ~ShadedRectangleRenderer();

    /// rectangle: absolute internal pixels; the border is 1 internal pixel wide. Leaves the
    /// renderer's blend mode at SDL_BLENDMODE_BLEND.
    void Draw(const lumo::SignedRectangle& rectangle, const ShadedColorSet& colors) const;

private:
    void SetColor(const std::array<float, 3>& color) const;

    lumo::Game* game;
};

}  // namespace gui
}  // namespace lumo

#endif
