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

// A node of the GUI tree. Always owned by std::shared_ptr (created with new and handed over at
// once); containers own their children, subscriptions only observe. A view never knows its parent.
class View : public std::enable_shared_from_this<View> {
public:
    // rectangle: internal pixels, its position relative to the parent's (a root's to the screen).
    View(lumo::Game* game, Gui* gui, const lumo::SignedRectangle& rectangle);
    // Prints "sig!" and emits destroyedSignal.
    virtual ~View();

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // offset: the parent's absolute position in internal pixels.
    virtual void Draw(const lumo::SignedCoordinate& offset);
    virtual void ProcessEvent(std::shared_ptr<Event> event);
    // The selected child; empty for a leaf.
    virtual std::shared_ptr<View> GetSelectedView();
    // The leaf at the end of the chain of selected children (the view itself for a leaf).
    virtual std::shared_ptr<View> GetFocussedView();
    virtual void OnFocus();
    virtual void OnLoseFocus();
    // point: internal pixels relative to the parent's position. Moves the selection along the
    // tree to the leaf under the point; true when there is one (the view itself for a leaf).
    virtual bool SelectAt(const lumo::SignedCoordinate& point);

    // Both notify the deepest selected view first and this view last.
    void Focus();
    void LoseFocus();

    void SetPosition(const lumo::SignedCoordinate& position);
    const lumo::SignedCoordinate& GetPosition() const;
    const lumo::SignedCoordinate& GetSize() const;
    const lumo::SignedRectangle& GetRectangle() const;

    boost::signals2::signal<void()> destroyedSignal;

protected:
    lumo::Game* game;  // not owned
    Gui* gui;          // not owned
    lumo::SignedRectangle rectangle;
};

}  // namespace gui
}  // namespace lumo

#endif
