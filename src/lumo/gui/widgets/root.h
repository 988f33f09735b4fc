#ifndef LUMO_GUI_WIDGETS_ROOT_H
#define LUMO_GUI_WIDGETS_ROOT_H

#include <memory>

#include "lumo/gui/widgets/container.h"

namespace lumo {
namespace gui {

/// The invisible top of a page's view tree. It never moves its selection in response to events,
/// so every event goes to its first child; a cancel press goes to cancelSignal instead, for the
/// page to act on.
class Root : public Container {
public:
    /// rectangle: internal pixels relative to the screen; pages pass the whole internal resolution.
    Root(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle);

    /// view must be a child of this root (asserted). The same child stays selected unless it is
    /// the one removed, in which case the first child becomes selected.
    void RemoveView(std::shared_ptr<View> view);

    /// A cancel press raises cancelSignal; every other event goes to the selected child.
    void ProcessEvent(std::shared_ptr<Event> event) override;

    /// Slots run in connection order; the page that connects them may be released by one.
    boost::signals2::signal<void()> cancelSignal;
};

}  // namespace gui
}  // namespace lumo

#endif
