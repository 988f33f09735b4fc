#ifndef LUMO_GUI_WIDGETS_PANEL_H
#define LUMO_GUI_WIDGETS_PANEL_H

#include <memory>

#include "lumo/gui/widgets/container.h"

namespace lumo {
namespace gui {

/// A bevelled rectangle stacking its children vertically. Up and down move its selection (and are
/// not passed on); every other event goes to the selected child.
class Panel : public Container {
public:
    /// rectangle: internal pixels relative to the parent.
    Panel(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle);

    /// Places the children in a column with the style's margin and spacing; sizes are kept and
    /// nothing is clipped. Call once after adding every child.
    void LayoutVertically();

    /// The background with the style's panel colours, then the children.
    void Draw(const lumo::SignedCoordinate& offset) override;
    /// Up and down move the selection, stopping at the ends unless wrapAround is set; the rest goes
    /// to the selected child.
    void ProcessEvent(std::shared_ptr<Event> event) override;
    /// Returns the selection to the first child, so the panel starts there when focussed again.
    void OnLoseFocus() override;

protected:
    bool wrapAround;  ///< moving past either end continues at the other end

private:
    void MoveSelection(e_WindowingEventType direction);
};

}  // namespace gui
}  // namespace lumo

#endif
