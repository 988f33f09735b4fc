/*
 * Every CreatePage overload funnels into the snapshot form, which hands the snapshot to the
 * subclass's OnCreatePage; the others only pack an id with page data, or with properties and user
 * data, into a PageSnapshot first.
 */
#include "lumo/gui/pagefactory.h"

#include <utility>

#include "lumo/gui/page.h"

namespace lumo {
namespace gui {

PageFactory::PageFactory() : gui(nullptr) {}

PageFactory::~PageFactory() = default;

std::shared_ptr<Page> PageFactory::CreatePage(const PageSnapshot& snapshot) {
    return OnCreatePage(snapshot);
}

std::shared_ptr<Page> PageFactory::CreatePage(unsigned int pageId) {
    // A fresh PageData each call: no properties and a null userData.
    return CreatePage(PageSnapshot(pageId, std::make_shared<PageData>()));
}

std::shared_ptr<Page> PageFactory::CreatePage(unsigned int pageId,
                                              std::shared_ptr<PageData> pageData) {
    return CreatePage(PageSnapshot(pageId, std::move(pageData)));
}

std::shared_ptr<Page> PageFactory::CreatePage(unsigned int pageId,
                                              std::shared_ptr<lumo::Properties> pageProperties,
                                              void* userData) {
    auto pageData = std::make_shared<PageData>();
    pageData->pageProperties = std::move(pageProperties);
    pageData->userData = userData;
    return CreatePage(pageId, std::move(pageData));
}

void PageFactory::SetGUI(Gui* gui) {
    this->gui = gui;
}

}  // namespace gui
}  // namespace lumo
