/*
 * Holds ordered children and one selected position. Drawing walks every child, while events, focus
 * queries and point selection follow only the selected one. SelectAt is the only method here that
 * changes the selection, and it moves the focus along with it.
 */
#include "lumo/gui/widgets/container.h"

#include <utility>

namespace lumo {
namespace gui {

Container::Container(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle)
    : View(game, gui, rectangle), selectedIndex(0) {}

void Container::AddView(std::shared_ptr<View> view) {
    views.push_back(std::move(view));
}

void Container::Draw(const lumo::SignedCoordinate& offset) {
    // The container's absolute position, since children store positions relative to it.
    const lumo::SignedCoordinate childOffset = rectangle.position + offset;
    for (const std::shared_ptr<View>& view : views) {
        view->Draw(childOffset);
    }
}

void Container::ProcessEvent(std::shared_ptr<Event> event) {
    if (std::shared_ptr<View> selected = GetSelectedView()) {
        selected->ProcessEvent(std::move(event));
    }
}

std::shared_ptr<View> Container::GetSelectedView() {
    if (views.empty()) {
        return nullptr;
    }
    // Relies on the class invariant that selectedIndex is below views.size() while there are
    // children.
    return views[selectedIndex];
}

std::shared_ptr<View> Container::GetFocussedView() {
    if (views.empty()) {
        return shared_from_this();
    }
    return views[selectedIndex]->GetFocussedView();
}

bool Container::SelectAt(const lumo::SignedCoordinate& point) {
    if (!rectangle.Contains(point)) {
        return false;
    }
    // Converts the point into the container's own space, where the children's rectangles live;
    // e.g. point (15, 30) in a container at (10, 20) becomes (5, 10).
    const lumo::SignedCoordinate local(point.x - rectangle.position.x,
                                       point.y - rectangle.position.y);
    for (unsigned int i = 0; i < views.size(); ++i) {
        if (!views[i]->GetRectangle().Contains(local)) {
            continue;
        }
        // The old child loses focus before the index moves, so LoseFocus runs along the old chain
        // and Focus along the new one.
        if (i != selectedIndex) {
            views[selectedIndex]->LoseFocus();
            selectedIndex = i;
            views[i]->Focus();
        }
        return views[i]->SelectAt(local);
    }
    return false;
}

}  // namespace gui
}  // namespace lumo
