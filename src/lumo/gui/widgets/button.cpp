/*
 * Maps the button's activity state to the style's colours for drawing, and turns confirm press and
 * release events into state changes and a click. Every change goes through the virtual
 * SetActivityState, which raises activityChangedSignal only when the state really differs.
 */
#include "lumo/gui/widgets/button.h"

#include "lumo/gui/gui.h"

namespace lumo {
namespace gui {

namespace {

// BUTTON_IDLE and any value outside the enum fall through to the idle colours.
const ShadedColorSet& ColorsForState(const GuiStyle& style, e_ButtonActivityState state) {
    switch (state) {
        case BUTTON_FOCUSSED:
            return style.buttonFocussedColors;
        case BUTTON_PRESSED:
            return style.buttonPressedColors;
        default:
            return style.buttonIdleColors;
    }
}

}  // namespace

Button::Button(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle)
    : View(game, gui, rectangle), activityState(BUTTON_IDLE) {}

void Button::Draw(const lumo::SignedCoordinate& offset) {
    // The relative rectangle plus the parent's absolute offset gives absolute internal pixels, as
    // the renderer's Draw takes them.
    gui->GetRectangleRenderer()->Draw(rectangle + offset,
                                      ColorsForState(gui->GetStyle(), activityState));
}

void Button::ProcessEvent(std::shared_ptr<Event> event) {
    if (event->GetType() != EVENT_WINDOWING) {
        return;
    }
    // The cast is unchecked; it relies on the EVENT_WINDOWING tag tested just above.
    switch (std::static_pointer_cast<WindowingEvent>(event)->GetWindowingEventType()) {
        case WINDOWING_CONFIRM_PRESS:
            SetActivityState(BUTTON_PRESSED);
            break;
        case WINDOWING_CONFIRM_RELEASE:
            // The state is set before clickedSignal, so its slots already read BUTTON_FOCUSSED.
            SetActivityState(BUTTON_FOCUSSED);
            clickedSignal();
            break;
        default:
            break;
    }
}

void Button::OnFocus() {
    SetActivityState(BUTTON_FOCUSSED);
}

void Button::OnLoseFocus() {
    SetActivityState(BUTTON_IDLE);
}

bool Button::SetActivityState(e_ButtonActivityState state) {
    const e_ButtonActivityState previous = activityState;
    activityState = state;
    // Setting the current state again, e.g. OnFocus while already focussed, raises nothing.
    if (previous != state) {
        activityChangedSignal(previous, state);
    }
    return true;
}

e_ButtonActivityState Button::GetActivityState() const {
    return activityState;
}

}  // namespace gui
}  // namespace lumo
