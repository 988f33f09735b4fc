#ifndef LUMO_GUI_WIDGETS_SETTINGROW_H
#define LUMO_GUI_WIDGETS_SETTINGROW_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "lumo/gui/event.h"
#include "lumo/gui/widgets/button.h"

namespace lumo {
class Sprite;

namespace gui {

/// The value a setting row moves to from position selected of count values on a windowing
/// event: left and right go to the previous and next value and stop at the ends, a confirm
/// release steps forward and goes round from the last to the first; other events stay. count
/// must be above 0 and selected below it.
size_t StepSettingValue(size_t selected, size_t count, e_WindowingEventType type);

/// A button that shows one setting: its label at the left and its value at the right ("Volume
/// 80%"). Left and right (the arrow keys or the stick) and a confirm release (Return, button A,
/// a left click) move through the values as StepSettingValue says; each move raises
/// changedSignal at once, for the owner to apply and save the value. Up, down and cancel are
/// left to the panel and the root.
class SettingRow : public Button {
public:
    /// rectangle: internal pixels relative to the parent. values: the texts shown, at least one;
    /// selected: the position of the current one. fontId: a font registered with the game.
    SettingRow(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle,
               const std::string& label, std::vector<std::string> values, size_t selected,
               unsigned int fontId);
    ~SettingRow() override;

    /// The button, the label left-aligned and the value right-aligned on it.
    void Draw(const lumo::SignedCoordinate& offset) override;
    /// Confirm press and release as a button does (the release also steps forward); left and
    /// right move the value.
    void ProcessEvent(std::shared_ptr<Event> event) override;

    /// Shows other values, e.g. when what they stand for changed elsewhere; no signal.
    void SetValues(std::vector<std::string> values, size_t selected);
    /// Position of the value shown.
    size_t GetSelected() const;
    /// The label, as given.
    const std::string& GetLabel() const;
    /// The value shown.
    const std::string& GetValueText() const;

    /// The new position, raised after every move that changes it.
    boost::signals2::signal<void(size_t)> changedSignal;

private:
    void MoveTo(size_t position);
    void RenderValue();
    void DrawText(const Sprite& text, int32_t left, const lumo::SignedCoordinate& offset) const;

    std::string label;
    std::vector<std::string> values;
    size_t selected;
    unsigned int fontId;
    std::unique_ptr<Sprite> labelSprite;
    std::unique_ptr<Sprite> valueSprite;
};

}  // namespace gui
}  // namespace lumo

#endif
