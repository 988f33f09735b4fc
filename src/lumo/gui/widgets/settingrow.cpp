/*
 * Renders a row's label and current value to sprites and draws them on the button's bevel, the
 * label left-aligned and the value right-aligned. Events go first through Button for the pressed
 * look and the click, then through StepSettingValue for the value. MoveTo re-renders and signals
 * only when the position changes, while SetValues replaces the list without a signal.
 */
#include "lumo/gui/widgets/settingrow.h"

#include <array>
#include <cassert>
#include <utility>

#include "lumo/game.h"
#include "lumo/gui/gui.h"
#include "lumo/sprite.h"

namespace lumo {
namespace gui {

namespace {

// Internal pixels between the row's sides and its texts.
const int32_t _TEXT_INSET = 4;

// The style's text colour with alpha forced to 1, rendered with nearest filtering; the caller owns
// the returned sprite.
std::unique_ptr<Sprite> RenderText(lumo::Game* game, Gui* gui, unsigned int fontId,
                                   const std::string& text) {
    auto sprite = std::make_unique<Sprite>(game->GetSDLRenderer());
    const std::array<float, 3>& textColor = gui->GetStyle().textColor;
    const std::array<float, 4> color = {textColor[0], textColor[1], textColor[2], 1.0f};
    sprite->CreateText(game->GetFont(fontId), text, color, FILTER_NEAREST);
    return sprite;
}

}  // namespace

size_t StepSettingValue(size_t selected, size_t count, e_WindowingEventType type) {
    assert(count > 0 && selected < count);
    switch (type) {
        case WINDOWING_LEFT:
            // E.g. with count 3: left from 0 stays 0, right from 2 stays 2, and a confirm release
            // from 2 goes round to 0.
            return selected > 0 ? selected - 1 : selected;
        case WINDOWING_RIGHT:
            return selected + 1 < count ? selected + 1 : selected;
        case WINDOWING_CONFIRM_RELEASE:
            return (selected + 1) % count;
        default:
            return selected;
    }
}

SettingRow::SettingRow(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle,
                       const std::string& label, std::vector<std::string> values, size_t selected,
                       unsigned int fontId)
    : Button(game, gui, rectangle),
      label(label),
      values(std::move(values)),
      selected(selected),
      fontId(fontId),
      labelSprite(RenderText(game, gui, fontId, label)) {
    // this->values is tested because the parameter was moved from; selected here is the unchanged
    // parameter.
    assert(!this->values.empty() && selected < this->values.size());
    RenderValue();
}

SettingRow::~SettingRow() = default;

void SettingRow::Draw(const lumo::SignedCoordinate& offset) {
    Button::Draw(offset);
    DrawText(*labelSprite, rectangle.position.x + _TEXT_INSET, offset);
    // E.g. a row at x 10 that is 100 wide, with a 30-pixel value: the value's left edge is 10 +
    // 100 − 4 − 30 = 76.
    DrawText(*valueSprite,
             rectangle.position.x + rectangle.size.x - _TEXT_INSET -
                 static_cast<int32_t>(valueSprite->GetWidth()),
             offset);
}

// Whole internal pixels, so that the 1-pixel strokes of the font stay sharp.
void SettingRow::DrawText(const Sprite& text, int32_t left,
                          const lumo::SignedCoordinate& offset) const {
    // Centred with integer division: a 20-pixel row and 9-pixel text give top 5, truncated from
    // 5.5.
    const int32_t top =
        rectangle.position.y + (rectangle.size.y - static_cast<int32_t>(text.GetHeight())) / 2;
    const lumo::Coordinate corner =
        game->InternalToContextCoordinate(lumo::SignedCoordinate(left, top) + offset);
    const auto ratio = static_cast<float>(game->GetContextPixelsPerInternalPixel());
    const lumo::Vector2 size(static_cast<float>(text.GetWidth()) * ratio,
                             static_cast<float>(text.GetHeight()) * ratio);
    lumo::Spatial screen;
    // Read as signed, so a row partly off the window stays where it is.
    screen.position = lumo::Vector2(static_cast<float>(static_cast<int32_t>(corner.x)),
                                    static_cast<float>(static_cast<int32_t>(corner.y))) +
                      size / 2.0f;
    // The position is the corner moved by half the size, the sprite's centre; the scale is the
    // size in context pixels.
    screen.scale = size;
    text.Draw(screen);
}

void SettingRow::ProcessEvent(std::shared_ptr<Event> event) {
    if (event->GetType() != EVENT_WINDOWING) {
        return;
    }
    const e_WindowingEventType type =
        std::static_pointer_cast<WindowingEvent>(event)->GetWindowingEventType();
    if (type == WINDOWING_CONFIRM_PRESS || type == WINDOWING_CONFIRM_RELEASE) {
        // A confirm release thus clicks first and steps the value afterwards, so clickedSignal
        // slots still see the old position.
        Button::ProcessEvent(event);
    }
    // Other events, including confirm press, up and down, return the same position, and MoveTo
    // does nothing.
    MoveTo(StepSettingValue(selected, values.size(), type));
}

void SettingRow::MoveTo(size_t position) {
    if (position == selected) {
        return;
    }
    selected = position;
    RenderValue();
    // Raised after the new sprite exists, so slots that read GetValueText get the new text.
    changedSignal(selected);
}

void SettingRow::SetValues(std::vector<std::string> newValues, size_t newSelected) {
    assert(!newValues.empty() && newSelected < newValues.size());
    values = std::move(newValues);
    selected = newSelected;
    // Re-renders even when nothing changed, and raises no changedSignal.
    RenderValue();
}

void SettingRow::RenderValue() {
    valueSprite = RenderText(game, gui, fontId, values[selected]);
}

size_t SettingRow::GetSelected() const {
    return selected;
}

const std::string& SettingRow::GetLabel() const {
    return label;
}

const std::string& SettingRow::GetValueText() const {
    return values[selected];
}

}  // namespace gui
}  // namespace lumo
