#ifndef LUMO_GUI_PAGEFACTORY_H
#define LUMO_GUI_PAGEFACTORY_H

#include <memory>

#include "lumo/gui/pagedata.h"
#include "lumo/gui/pagesnapshot.h"

namespace lumo {
class Properties;

namespace gui {
class Gui;
class Page;

/// Builds pages by id; the application supplies the ids and the pages. No CreatePage shows the
/// page it builds: pass it to Gui::SetActivePage.
class PageFactory {
public:
    PageFactory();
    virtual ~PageFactory();

    PageFactory(const PageFactory&) = delete;
    PageFactory& operator=(const PageFactory&) = delete;

    /// Rebuilds the page of a snapshot from the page path.
    std::shared_ptr<Page> CreatePage(const PageSnapshot& snapshot);
    /// With new default page data.
    std::shared_ptr<Page> CreatePage(unsigned int pageId);
    /// With the given page data, shared with the page.
    std::shared_ptr<Page> CreatePage(unsigned int pageId, std::shared_ptr<PageData> pageData);
    /// userData: not owned.
    std::shared_ptr<Page> CreatePage(unsigned int pageId,
                                     std::shared_ptr<lumo::Properties> pageProperties,
                                     void* userData);

    /// Maps snapshot.pageId to a page built with this factory's Gui and snapshot.pageData.
    virtual std::shared_ptr<Page> OnCreatePage(const PageSnapshot& snapshot) = 0;

    /// Called by the Gui's constructor; gui is not owned.
    void SetGUI(Gui* gui);

protected:
    Gui* gui;  ///< null until SetGUI
};

}  // namespace gui
}  // namespace lumo

#endif
