/*
 * Draws bevelled rectangles: the internal rectangle is turned into window pixels, split into a
 * fill and four edge strips one internal pixel thick at the current pixel ratio, and painted light
 * on top and left, dark on bottom and right.
 */
#include "lumo/gui/shadedrectanglerenderer.h"

#include "lumo/game.h"

namespace lumo {
namespace gui {

namespace {

const int _BORDER_WIDTH_INTERNAL_PIXELS = 1;

}  // namespace

BevelRectangles CalculateBevelRectangles(const lumo::Rectangle& area, int border) {
    const auto x = static_cast<int>(area.position.x);
    const auto y = static_cast<int>(area.position.y);
    const auto w = static_cast<int>(area.size.x);
    const auto h = static_cast<int>(area.size.y);
    const int b = border;
    // x 10, y 20, w 30, h 12, b 2 gives top (10,20,28,2), left (10,20,2,10), bottom (12,30,28,2)
    // and right (38,22,2,8); the strips never overlap, and the top-right and bottom-left 2x2
    // corners keep the fill colour.
    return BevelRectangles{
        {x, y, w, h},
        {x, y, w - b, b},
        {x, y, b, h - b},
        {x + b, y + h - b, w - b, b},
        {x + w - b, y + b, b, h - 2 * b},
    };
}

uint8_t ToColorByte(float component) {
    // Truncates: 1.0 gives 255 and 0.5 gives 127.
    return static_cast<uint8_t>(static_cast<int>(component * 255.0f));
}

ShadedRectangleRenderer::ShadedRectangleRenderer(lumo::Game* game) : game(game) {}

ShadedRectangleRenderer::~ShadedRectangleRenderer() = default;

void ShadedRectangleRenderer::Draw(const lumo::SignedRectangle& rectangle,
                                   const ShadedColorSet& colors) const {
    SDL_Renderer* renderer = game->GetSDLRenderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const int border =
        _BORDER_WIDTH_INTERNAL_PIXELS * static_cast<int>(game->GetContextPixelsPerInternalPixel());
    const BevelRectangles bevel =
        CalculateBevelRectangles(game->InternalToContextRectangle(rectangle), border);

    // The fill goes first so the strips paint over its edges.
    SetColor(colors.fillColor);
    SDL_RenderFillRect(renderer, &bevel.fill);
    SetColor(colors.lightEdgeColor);
    SDL_RenderFillRect(renderer, &bevel.top);
    SDL_RenderFillRect(renderer, &bevel.left);
    SetColor(colors.darkEdgeColor);
    SDL_RenderFillRect(renderer, &bevel.bottom);
    SDL_RenderFillRect(renderer, &bevel.right);
}

void ShadedRectangleRenderer::SetColor(const std::array<float, 3>& color) const {
    SDL_SetRenderDrawColor(game->GetSDLRenderer(), ToColorByte(color[0]), ToColorByte(color[1]),
                           ToColorByte(color[2]), 255);
}

}  // namespace gui
}  // namespace lumo
