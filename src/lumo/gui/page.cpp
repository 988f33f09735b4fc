#include "lumo/gui/page.h"

#include <cassert>
#include <cstdio>
#include <utility>

#include "lumo/game.h"
#include "lumo/gui/gui.h"
#include "lumo/gui/pagefactory.h"

namespace lumo {
namespace gui {

Page::Page(lumo::Game* game, Gui* gui, unsigned int pageId, std::shared_ptr<PageData> pageData)
    : game(game),
      gui(gui),
      root(std::make_shared<Root>(
          game, gui, lumo::SignedRectangle(lumo::SignedCoordinate(0, 0), game->GetInternalSize()))),
      snapshot(pageId, pageData) {
    gui->pagePath.push_back(PageSnapshot(pageId, std::move(pageData)));
}

Page::~Page() {
    printf("resetting root..\n");
    root.reset();
}

void Page::Draw() {
    root->Draw(lumo::SignedCoordinate(0, 0));
}

// The rebuilt page pushes its own snapshot, so the entry it is built from is popped first; the
// path then never holds the same visit twice.
void Page::GoBack() {
    assert(gui->pagePath.size() > 0);
    gui->pagePath.pop_back();
    if (gui->pagePath.empty()) {
        gui->SetActivePage(nullptr);
        return;
    }
    const PageSnapshot previous = gui->pagePath.back();
    gui->pagePath.pop_back();
    gui->SetActivePage(gui->pageFactory->CreatePage(previous));
}

std::shared_ptr<Root> Page::GetRoot() {
    return root;
}

}  // namespace gui
}  // namespace lumo
