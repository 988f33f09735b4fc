/*
 * Pairs a page id with page data; the pointer is moved in, and the data it points to is not
 * copied.
 */
#include "lumo/gui/pagesnapshot.h"

#include <utility>

namespace lumo {
namespace gui {

PageSnapshot::PageSnapshot(unsigned int pageId, std::shared_ptr<PageData> pageData)
    : pageId(pageId), pageData(std::move(pageData)) {}

}  // namespace gui
}  // namespace lumo
