/*
 * Renders the text once at construction and draws it centred on the button's bevel each frame. The
 * button's centre is converted from internal to context pixels, and the sprite is scaled by the
 * number of context pixels per internal pixel.
 */
#include "lumo/gui/widgets/textbutton.h"

#include <array>

#include "lumo/game.h"
#include "lumo/gui/gui.h"
#include "lumo/sprite.h"

namespace lumo {
namespace gui {

TextButton::TextButton(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle,
                       const std::string& text, unsigned int fontId)
    : Button(game, gui, rectangle),
      textSprite(std::make_unique<lumo::Sprite>(game->GetSDLRenderer())) {
    const std::array<float, 3>& textColor = gui->GetStyle().textColor;
    // Alpha is forced to 1, whatever the style gives.
    const std::array<float, 4> color = {textColor[0], textColor[1], textColor[2], 1.0f};
    textSprite->CreateText(game->GetFont(fontId), text, color, lumo::FILTER_NEAREST);
}

TextButton::~TextButton() = default;

void TextButton::Draw(const lumo::SignedCoordinate& offset) {
    Button::Draw(offset);
    // The button's absolute centre in internal pixels; e.g. position (10, 20), size (40, 12) and a
    // zero offset give (30, 26).
    const lumo::SignedCoordinate centre = rectangle.position + rectangle.size / 2.0f + offset;
    const lumo::Coordinate context = game->InternalToContextCoordinate(centre);
    const auto ratio = static_cast<float>(game->GetContextPixelsPerInternalPixel());
    lumo::Spatial screen;
    // The context point is read as signed, so text left of or above the window stays there.
    screen.position = lumo::Vector2(static_cast<float>(static_cast<int32_t>(context.x)),
                                    static_cast<float>(static_cast<int32_t>(context.y)));
    // E.g. text 20 by 7 internal pixels at a ratio of 3 is drawn 60 by 21 context pixels.
    screen.scale = lumo::Vector2(static_cast<float>(textSprite->GetWidth()) * ratio,
                                 static_cast<float>(textSprite->GetHeight()) * ratio);
    // Unlike the corner of SettingRow's text, the position here is already the centre.
    textSprite->Draw(screen);
}

}  // namespace gui
}  // namespace lumo
