#ifndef LUMO_GUI_WIDGETS_CONTAINER_H
#define LUMO_GUI_WIDGETS_CONTAINER_H

#include <memory>
#include <vector>

#include "lumo/gui/widgets/view.h"

namespace lumo {
namespace gui {

/// A view with ordered children of which exactly one is selected while there are any.
/// Invariant: while views is not empty, selectedIndex < views.size().
class Container : public View {
public:
    /// rectangle: internal pixels relative to the parent; no children yet.
    Container(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle);

    /// Appends; the selection and the focus are not touched, duplicates are not checked.
    void AddView(std::shared_ptr<View> view);

    /// Children in insertion order, so later ones appear over earlier ones.
    void Draw(const lumo::SignedCoordinate& offset) override;
    /// Passes the event to the selected child; an empty container ignores it.
    void ProcessEvent(std::shared_ptr<Event> event) override;
    std::shared_ptr<View> GetSelectedView() override;
    /// The container itself while it is empty.
    std::shared_ptr<View> GetFocussedView() override;
    /// Selects the child under the point, moving the focus to it, and goes on inside it.
    bool SelectAt(const lumo::SignedCoordinate& point) override;

protected:
    /// The children, owned, in insertion order.
    std::vector<std::shared_ptr<View>> views;
    /// Position of the selected child in views.
    unsigned int selectedIndex;
};

}  // namespace gui
}  // namespace lumo

#endif
