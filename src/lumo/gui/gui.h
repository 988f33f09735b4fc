#ifndef LUMO_GUI_GUI_H
#define LUMO_GUI_GUI_H

#include <memory>
#include <vector>

#include "lumo/gui/guistyle.h"
#include "lumo/gui/pagesnapshot.h"
#include "lumo/gui/playerevent.h"
#include "lumo/gui/shadedrectanglerenderer.h"
#include "lumo/input.h"
#include "lumo/pointerinput.h"

namespace lumo {
class Game;

namespace gui {
class Page;
class PageFactory;
class View;

/// Drives the GUI: shows one page at a time, keeps the page path, and turns each player's input
/// into windowing events for the views subscribed to that player.
class Gui {
public:
    /// game and pageFactory: not owned; the factory is handed this Gui. No page is shown yet.
    Gui(lumo::Game* game, PageFactory* pageFactory, const GuiStyle& style);
    /// Releases the active page while the subscriptions still exist, because a page's destructor
    /// removes its own.
    virtual ~Gui();

    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    /// Draws the active page (its root at the screen's corner, and what the page adds); nothing
    /// without a page.
    void Draw();
    /// Derives at most one windowing event from two successive input states and delivers it, in a
    /// fresh event object each, to the views subscribed for that player. The recipients are taken
    /// before delivery and each is kept alive while it handles the event, so a click may replace
    /// the active page; views subscribed during delivery get nothing from it.
    void ProcessInput(unsigned int playerIndex, const lumo::Input& current,
                      const lumo::Input& previous);

    /// The mouse as a second way to the same windowing events: moving it over a button focuses
    /// that button (not while the left button is held); pressing the left button over a button
    /// focuses it and delivers a confirm press, and letting go then delivers the confirm release,
    /// which clicks the button.
    void ProcessPointer(unsigned int playerIndex, const lumo::PointerInput& current,
                        const lumo::PointerInput& previous);

    /// Prints "adding subscription". Subscribing twice delivers twice.
    void SubscribeToPlayerEvent(const ViewPlayerEvent& subscription);
    /// Prints "removing subscription" once, then drops every subscription of view.
    void RemovePlayerEventSubscriptions(std::shared_ptr<View> view);
    /// In subscription order.
    std::vector<std::weak_ptr<View>> GetSubscribedViews(const PlayerEvent& playerEvent);

    /// True when view is the focussed leaf of the active page.
    bool IsFocussed(std::shared_ptr<View> view) const;

    /// The released page is destroyed unless something else holds it; an empty pointer shows no
    /// page. The page path is the pages' business. Asks the game to draw the change.
    void SetActivePage(std::shared_ptr<Page> page);
    /// Empty while no page is shown.
    std::shared_ptr<Page> GetActivePage() const;

    /// The Gui's own copy.
    const GuiStyle& GetStyle() const;
    /// Owned by the Gui.
    ShadedRectangleRenderer* GetRectangleRenderer() const;

    /// Builds pages; pages use it to go back. Not owned.
    PageFactory* pageFactory;
    /// Snapshots of the pages built, most recent last; pages push and pop, the application may
    /// clear it.
    std::vector<PageSnapshot> pagePath;

private:
    void Deliver(unsigned int playerIndex, e_WindowingEventType type);
    // Focuses the button at the pointer on the active page; false when there is none.
    bool SelectAtPointer(const lumo::PointerInput& pointer);

    lumo::Game* game;
    std::shared_ptr<Page> activePage;
    std::vector<ViewPlayerEvent> subscriptions;
    GuiStyle style;
    std::unique_ptr<ShadedRectangleRenderer> rectangleRenderer;
    // A left press went out as a confirm press, so its release is owed.
    bool pointerConfirmPressed = false;
};

}  // namespace gui
}  // namespace lumo

#endif
