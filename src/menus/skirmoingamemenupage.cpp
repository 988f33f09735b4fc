#include "menus/skirmoingamemenupage.h"

#include <cstdio>
#include <utility>

#include "lumo/gui/gui.h"
#include "menus/menupanel.h"
#include "menus/pagefactory.h"
#include "minigame_skirmo/skirmo.h"
#include "pendragame.h"

SkirmoIngameMenuPage::SkirmoIngameMenuPage(PendraGame* game, lumo::gui::Gui* gui,
                                           std::shared_ptr<lumo::gui::PageData> pageData)
    : Page(game, gui, PAGE_SKIRMO_INGAME_MENU, std::move(pageData)), skirmo(nullptr) {
    auto panel = CreateMenuPanel(game, gui);

    resumeButton = CreateMenuButton(game, gui, "Resume game");
    resumeButton->clickedSignal.connect([this] { GoBack(); });
    panel->AddView(resumeButton);

    auto exit = CreateMenuButton(game, gui, "Exit to main menu");
    // The page is gone after GoBack, so the later slots are bound to the application.
    exit->clickedSignal.connect([this] { GoBack(); });
    exit->clickedSignal.connect([game] { game->StopCurrentState(); });
    exit->clickedSignal.connect([game] { game->StartMainMenu(); });
    panel->AddView(exit);

    // Escape runs exactly what "Resume game" runs. The button is held by the slot, because the
    // first action releases this page and with it the page's own pointer to the button.
    root->cancelSignal.connect([button = resumeButton] { button->clickedSignal(); });
    ShowMenuPanel(gui, root, panel);
}

SkirmoIngameMenuPage::~SkirmoIngameMenuPage() {
    printf("end of ingame page rip!\n");
    gui->RemovePlayerEventSubscriptions(root);
    resumeButton.reset();
}

void SkirmoIngameMenuPage::SetSkirmo(SkirmoMinigame* skirmo) {
    this->skirmo = skirmo;
    resumeButton->clickedSignal.connect([skirmo] { skirmo->Unpause(); });
}

SkirmoMinigame* SkirmoIngameMenuPage::GetSkirmo() const {
    return skirmo;
}

PendraGame* SkirmoIngameMenuPage::GetPendraGame() {
    return static_cast<PendraGame*>(game);
}
