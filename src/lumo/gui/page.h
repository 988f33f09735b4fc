#ifndef LUMO_GUI_PAGE_H
#define LUMO_GUI_PAGE_H

#include <memory>

#include "lumo/gui/pagesnapshot.h"
#include "lumo/gui/widgets/root.h"

namespace lumo {
class Game;

namespace gui {
class Gui;

/// One screen of the GUI: a root filling the internal resolution, filled by the concrete page.
/// Always owned by std::shared_ptr. A replaced page is destroyed; the page path and the factory
/// rebuild it when the user goes back.
class Page {
public:
    /// game and gui: not owned. Creates the root and pushes this page's snapshot onto the path,
    /// whether or not the page is ever shown.
    Page(lumo::Game* game, Gui* gui, unsigned int pageId, std::shared_ptr<PageData> pageData);
    /// Prints "resetting root..". Concrete pages remove their root's subscriptions before this.
    virtual ~Page();

    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    /// Pops this page's snapshot and shows the page before it, rebuilt from its snapshot, or no
    /// page when the path is empty. Releases this page: nothing of it may be used afterwards.
    virtual void GoBack();

    /// Draws the root at the screen's corner; a page that shows more than its views (a title, a
    /// backdrop) draws it here around them.
    virtual void Draw();

    /// The top of the page's view tree; the page holds it too.
    std::shared_ptr<Root> GetRoot();

protected:
    /// Not owned.
    lumo::Game* game;
    /// Not owned.
    Gui* gui;
    /// Created by the constructor, filled by the concrete page.
    std::shared_ptr<Root> root;
    /// This page's entry of the page path.
    PageSnapshot snapshot;
};

}  // namespace gui
}  // namespace lumo

#endif
