/*
 * Gives views default no-op behaviour and the shared focus walk. Focus and LoseFocus recurse
 * through GetSelectedView before calling this view's own hook, so in a Root, Panel, Button chain
 * OnFocus runs for Button, then Panel, then Root.
 */
#include "lumo/gui/widgets/view.h"

#include <cstdio>

namespace lumo {
namespace gui {

View::View(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle)
    : game(game), gui(gui), rectangle(rectangle) {}

View::~View() {
    printf("sig!\n");
    // Emitted from the base destructor, after the derived parts are already gone.
    destroyedSignal();
}

void View::Draw(const lumo::SignedCoordinate&) {}

void View::ProcessEvent(std::shared_ptr<Event>) {}

std::shared_ptr<View> View::GetSelectedView() {
    return nullptr;
}

std::shared_ptr<View> View::GetFocussedView() {
    // Requires the view to be owned by a std::shared_ptr already.
    return shared_from_this();
}

void View::OnFocus() {}

void View::OnLoseFocus() {}

bool View::SelectAt(const lumo::SignedCoordinate& point) {
    // A leaf is hit when the point, in its parent's space, is inside its rectangle.
    return rectangle.Contains(point);
}

void View::Focus() {
    if (std::shared_ptr<View> selected = GetSelectedView()) {
        selected->Focus();
    }
    OnFocus();
}

void View::LoseFocus() {
    if (std::shared_ptr<View> selected = GetSelectedView()) {
        selected->LoseFocus();
    }
    OnLoseFocus();
}

void View::SetPosition(const lumo::SignedCoordinate& position) {
    rectangle.position = position;
}

const lumo::SignedCoordinate& View::GetPosition() const {
    return rectangle.position;
}

const lumo::SignedCoordinate& View::GetSize() const {
    return rectangle.size;
}

const lumo::SignedRectangle& View::GetRectangle() const {
    return rectangle;
}

}  // namespace gui
}  // namespace lumo
