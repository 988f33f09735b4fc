/*
 * Builds the pause menu. "Resume game" and the cancel signal request the resume transition, "Exit
 * to main menu" requests the exit transition, and the "Paused" title is drawn over the panel. The
 * minigame pointer starts null and is set after construction by SetSkirmo, and the page never owns
 * it. The destructor removes the root's player-event subscription.
 */
#include "menus/skirmoingamemenupage.h"

#include <cstdio>
#include <utility>

#include "lumo/gui/gui.h"
#include "menus/menupanel.h"
#include "menus/pagefactory.h"
#include "pendragame.h"

SkirmoIngameMenuPage::SkirmoIngameMenuPage(PendraGame* game, lumo::gui::Gui* gui,
                                           std::shared_ptr<lumo::gui::PageData> pageData)
    : Page(game, gui, PAGE_SKIRMO_INGAME_MENU, std::move(pageData)),
      skirmo(nullptr),
      title(game, "Paused") {
    auto panel = CreateMenuPanel(game, gui);

    auto resume = CreateMenuButton(game, gui, "Resume game");
    resume->clickedSignal.connect([game] { game->RequestTransition(TRANSITION_RESUME); });
    panel->AddView(resume);

    auto exit = CreateMenuButton(game, gui, "Exit to main menu");
    exit->clickedSignal.connect([game] { game->RequestTransition(TRANSITION_EXIT_TO_MAIN_MENU); });
    panel->AddView(exit);

    // Escape resumes as "Resume game" does.
    root->cancelSignal.connect([game] { game->RequestTransition(TRANSITION_RESUME); });
    ShowMenuPanel(gui, root, panel);
}

SkirmoIngameMenuPage::~SkirmoIngameMenuPage() {
    printf("end of ingame page rip!\n");
    gui->RemovePlayerEventSubscriptions(root);
}

void SkirmoIngameMenuPage::SetSkirmo(SkirmoMinigame* skirmo) {
    this->skirmo = skirmo;
}

SkirmoMinigame* SkirmoIngameMenuPage::GetSkirmo() const {
    return skirmo;
}

void SkirmoIngameMenuPage::Draw() {
    // The base draw runs first, so the title is drawn over the panel.
    Page::Draw();
    title.Draw();
}

const MenuTitle& SkirmoIngameMenuPage::GetTitle() const {
    return title;
}

PendraGame* SkirmoIngameMenuPage::GetPendraGame() {
    return static_cast<PendraGame*>(game);
}
