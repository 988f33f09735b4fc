#ifndef LUMO_GUI_WIDGETS_TEXTBUTTON_H
#define LUMO_GUI_WIDGETS_TEXTBUTTON_H

#include <memory>
#include <string>

#include "lumo/gui/widgets/button.h"

namespace lumo {
class Sprite;

namespace gui {

/// A button with one line of text in the style's text colour, rendered once at construction and
/// drawn centred on the button at the whole-number pixel scale (not clipped to the button).
class TextButton : public Button {
public:
    /// fontId: a font registered with the game object. The text never changes afterwards.
    TextButton(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle,
               const std::string& text, unsigned int fontId);
    ~TextButton() override;

    /// The button as Button draws it, then its text centred on it.
    void Draw(const lumo::SignedCoordinate& offset) override;

protected:
    /// The rendered text.
    std::unique_ptr<lumo::Sprite> textSprite;
};

}  // namespace gui
}  // namespace lumo

#endif
