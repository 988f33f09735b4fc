#ifndef LUMO_GUI_PAGESNAPSHOT_H
#define LUMO_GUI_PAGESNAPSHOT_H

#include <memory>

#include "lumo/gui/pagedata.h"

namespace lumo {
namespace gui {

/// One entry of the page path: enough to build the page again.
struct PageSnapshot {
    /// pageId: numbered by the application's page factory.
    PageSnapshot(unsigned int pageId, std::shared_ptr<PageData> pageData);

    /// The factory's number of the page.
    unsigned int pageId;
    std::shared_ptr<PageData> pageData;  ///< shared with the page
};

}  // namespace gui
}  // namespace lumo

#endif
