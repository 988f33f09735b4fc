#ifndef LUMO_GUI_WIDGETS_BUTTON_H
#define LUMO_GUI_WIDGETS_BUTTON_H

#include <cstdint>
#include <memory>

#include <boost/signals2/signal.hpp>

#include "lumo/gui/widgets/view.h"

namespace lumo {
namespace gui {

/// How a button is drawn and what its next confirm does.
enum e_ButtonActivityState : int32_t {
    /// Neither focussed nor pressed.
    BUTTON_IDLE = 0,
    BUTTON_FOCUSSED = 1,  ///< focussed, or released after a press
    BUTTON_PRESSED = 2,   ///< confirm held down while focussed
};

/// A leaf that clicks when the confirm button is released while it is the selected leaf.
class Button : public View {
public:
    /// rectangle: internal pixels relative to the parent.
    Button(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle);

    /// A bevelled rectangle in the style's colours for the activity state.
    void Draw(const lumo::SignedCoordinate& offset) override;
    /// Confirm press: pressed. Confirm release: focussed, then clickedSignal. Others are ignored.
    void ProcessEvent(std::shared_ptr<Event> event) override;
    /// Becomes focussed.
    void OnFocus() override;
    /// Becomes idle.
    void OnLoseFocus() override;

    /// Every state change goes through here, so subclasses see all of them; a change of state also
    /// raises activityChangedSignal. Returns true.
    virtual bool SetActivityState(e_ButtonActivityState state);
    /// The current state.
    e_ButtonActivityState GetActivityState() const;

    /// Slots run in connection order; the button stays alive while a click is delivered, even if
    /// a slot replaces the page that holds it.
    boost::signals2::signal<void()> clickedSignal;
    /// The state before and after, raised once per actual change.
    boost::signals2::signal<void(e_ButtonActivityState, e_ButtonActivityState)>
        activityChangedSignal;

protected:
    /// Changed only through SetActivityState.
    e_ButtonActivityState activityState;
};

}  // namespace gui
}  // namespace lumo

#endif
