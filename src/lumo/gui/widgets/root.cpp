/*
 * Removes children while keeping the selection index on the same child, and turns a cancel press
 * into cancelSignal before any child sees it.
 */
#include "lumo/gui/widgets/root.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace lumo {
namespace gui {

Root::Root(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle)
    : Container(game, gui, rectangle) {}

void Root::RemoveView(std::shared_ptr<View> view) {
    const auto found = std::find(views.begin(), views.end(), view);
    if (found == views.end()) {
        // Callers remove only views they added; this one is not a child of this root.
        assert(1 == 2);
    }
    const auto index = static_cast<unsigned int>(found - views.begin());
    // E.g. children A, B, C with C selected at 2: removing A gives index 1, still C. Neither Focus
    // nor LoseFocus is called here.
    if (index == selectedIndex) {
        selectedIndex = 0;
    } else if (index < selectedIndex) {
        --selectedIndex;
    }
    views.erase(found);
}

void Root::ProcessEvent(std::shared_ptr<Event> event) {
    if (event->GetType() == EVENT_WINDOWING &&
        std::static_pointer_cast<WindowingEvent>(event)->GetWindowingEventType() ==
            WINDOWING_CANCEL_PRESS) {
        cancelSignal();
        return;
    }
    // Every other event, including up and down, goes to the selected child unchanged.
    Container::ProcessEvent(std::move(event));
}

}  // namespace gui
}  // namespace lumo
