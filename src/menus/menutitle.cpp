/*
 * Renders the title text into a sprite once, at construction, so each Draw only places that
 * sprite. Draw centres it horizontally on the internal picture with its bottom 4 internal pixels
 * above the panel's top, then converts its place and size to context pixels.
 */
#include "menus/menutitle.h"

#include <array>

#include "lumo/game.h"

namespace {
const int _TITLE_FONT_ID = 1;  // the 16-pixel pixel font
const std::array<float, 4> _TITLE_COLOR = {0.9f, 0.93f, 1.0f, 1.0f};
const int _PANEL_TOP = 30;  // internal pixels
const int _GAP_ABOVE_PANEL = 4;
}  // namespace

MenuTitle::MenuTitle(lumo::Game* game, const std::string& text)
    : game(game), text(text), sprite(game->GetSDLRenderer()) {
    sprite.CreateText(game->GetFont(_TITLE_FONT_ID), text, _TITLE_COLOR, lumo::FILTER_NEAREST);
}

void MenuTitle::Draw() const {
    const int width = static_cast<int>(sprite.GetWidth());
    const int height = static_cast<int>(sprite.GetHeight());
    // With a 320-wide picture and a 64 × 16 sprite: x = 160 - 32 = 128 and y = 30 - 4 - 16 = 10.
    const lumo::SignedCoordinate topLeft(game->GetInternalSize().x / 2 - width / 2,
                                         _PANEL_TOP - _GAP_ABOVE_PANEL - height);
    const auto ratio = static_cast<float>(game->GetContextPixelsPerInternalPixel());
    const lumo::Coordinate corner = game->InternalToContextCoordinate(topLeft);
    lumo::Spatial screen;
    screen.scale =
        lumo::Vector2(static_cast<float>(width) * ratio, static_cast<float>(height) * ratio);
    // The sprite is positioned by its centre, so half the scaled size is added to the converted
    // top-left corner.
    screen.position = lumo::Vector2(static_cast<float>(static_cast<int32_t>(corner.x)),
                                    static_cast<float>(static_cast<int32_t>(corner.y))) +
                      screen.scale * 0.5f;
    sprite.Draw(screen);
}

const std::string& MenuTitle::GetText() const {
    return text;
}
