#ifndef LUMO_GUI_WIDGETS_VIEW_H
#define LUMO_GUI_WIDGETS_VIEW_H

#include <memory>

#include <boost/signals2/signal.hpp>

#include "lumo/coordinate.h"
#include "lumo/gui/event.h"

namespace lumo {
class Game;

namespace gui {
class Gui;

/// A node of the GUI tree. Always owned by std::shared_ptr (created with new and handed over at
/// once); containers own their children, subscriptions only observe. A view never knows its parent.
class View : public std::enable_shared_from_this<View> {
public:
    /// rectangle: internal pixels, its position relative to the parent's (a root's to the screen).
    View(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle);
    /// Prints "sig!" and emits destroyedSignal.
    virtual ~View();

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    /// offset: the parent's absolute position in internal pixels.
    virtual void Draw(const lumo::SignedCoordinate& offset);
    /// Handles a windowing event; the base view ignores it.
    virtual void ProcessEvent(std::shared_ptr<Event> event);
    /// The selected child; empty for a leaf.
    virtual std::shared_ptr<View> GetSelectedView();
    /// The leaf at the end of the chain of selected children (the view itself for a leaf).
    virtual std::shared_ptr<View> GetFocussedView();
    /// Called when the view becomes part of the focussed chain; does nothing here.
    virtual void OnFocus();
    /// Called when it leaves the focussed chain; does nothing here.
    virtual void OnLoseFocus();
    /// point: internal pixels relative to the parent's position. Moves the selection along the
    /// tree to the leaf under the point; true when there is one (the view itself for a leaf).
    virtual bool SelectAt(const lumo::SignedCoordinate& point);

    /// Calls OnFocus along the chain of selected views, the deepest first and this view last.
    void Focus();
    /// Calls OnLoseFocus along the same chain in the same order.
    void LoseFocus();

    /// position: internal pixels relative to the parent.
    void SetPosition(const lumo::SignedCoordinate& position);
    /// Internal pixels relative to the parent.
    const lumo::SignedCoordinate& GetPosition() const;
    /// Internal pixels.
    const lumo::SignedCoordinate& GetSize() const;
    /// Internal pixels; its position relative to the parent.
    const lumo::SignedRectangle& GetRectangle() const;

    /// Raised by the destructor, so observers can let go of the view.
    boost::signals2::signal<void()> destroyedSignal;

protected:
    lumo::Game* game;  ///< not owned
    Gui* gui;          ///< not owned
    /// Internal pixels, relative to the parent.
    lumo::SignedRectangle rectangle;
};

}  // namespace gui
}  // namespace lumo

#endif
