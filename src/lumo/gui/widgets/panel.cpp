/*
 * Lays out and draws a panel and intercepts up and down to move its selection, wrapping or
 * stopping at the ends, while all other events go on to Container. MoveSelection needs at least
 * one child, which ProcessEvent checks before anything else.
 */
#include "lumo/gui/widgets/panel.h"

#include <utility>

#include "lumo/gui/gui.h"

namespace lumo {
namespace gui {

Panel::Panel(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle)
    : Container(game, gui, rectangle), wrapAround(true) {}

void Panel::LayoutVertically() {
    const GuiStyle& style = gui->GetStyle();
    // E.g. margin 4, spacing 2, child heights 10 and 12: the children go to (4, 4) and (4, 16),
    // and y ends at 30.
    int32_t y = style.margin;
    for (const std::shared_ptr<View>& view : views) {
        view->SetPosition(lumo::SignedCoordinate(style.margin, y));
        y += view->GetSize().y + style.spacing;
    }
}

void Panel::Draw(const lumo::SignedCoordinate& offset) {
    gui->GetRectangleRenderer()->Draw(rectangle + offset, gui->GetStyle().panelColors);
    // The background first, so the children are drawn over it.
    Container::Draw(offset);
}

void Panel::ProcessEvent(std::shared_ptr<Event> event) {
    if (views.empty()) {
        return;
    }
    if (event->GetType() == EVENT_WINDOWING) {
        const e_WindowingEventType type =
            std::static_pointer_cast<WindowingEvent>(event)->GetWindowingEventType();
        if (type == WINDOWING_UP || type == WINDOWING_DOWN) {
            MoveSelection(type);
            return;
        }
    }
    Container::ProcessEvent(std::move(event));
}

void Panel::OnLoseFocus() {
    // View::LoseFocus has already passed the loss to the selected child before calling this, so
    // resetting the index leaves no child marked focussed.
    selectedIndex = 0;
}

// The child is told it lost and regained the focus even when the index stays put.
void Panel::MoveSelection(e_WindowingEventType direction) {
    views[selectedIndex]->LoseFocus();
    // E.g. with three children and wrapAround set, up from 0 gives 2 and down from 2 gives 0;
    // without wrapAround both stay put.
    const auto last = static_cast<unsigned int>(views.size() - 1);
    if (direction == WINDOWING_UP) {
        if (selectedIndex > 0) {
            --selectedIndex;
        } else if (wrapAround) {
            selectedIndex = last;
        }
    } else {
        if (selectedIndex < last) {
            ++selectedIndex;
        } else if (wrapAround) {
            selectedIndex = 0;
        }
    }
    views[selectedIndex]->Focus();
}

}  // namespace gui
}  // namespace lumo
