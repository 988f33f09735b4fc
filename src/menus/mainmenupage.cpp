/*
 * Builds the main menu from three menu buttons, each of whose clicks asks the game object for a
 * transition, laid out in the shared panel, with the "Pendra" title drawn on top. StopMenu and
 * GoSettingsPage instead switch pages through the Gui directly. The destructor removes the
 * player-event subscription that ShowMenuPanel added for the root.
 */
#include "menus/mainmenupage.h"

#include <cstdio>
#include <utility>

#include "lumo/gui/gui.h"
#include "menus/menupanel.h"
#include "menus/pagefactory.h"
#include "pendragame.h"

MainMenuPage::MainMenuPage(PendraGame* game, lumo::gui::Gui* gui,
                           std::shared_ptr<lumo::gui::PageData> pageData)
    : Page(game, gui, PAGE_MAIN_MENU, std::move(pageData)), title(game, "Pendra") {
    auto panel = CreateMenuPanel(game, gui);

    auto start = CreateMenuButton(game, gui, "Start skirmo minigame");
    start->clickedSignal.connect([game] { game->RequestTransition(TRANSITION_START_SKIRMO); });
    panel->AddView(start);

    auto settings = CreateMenuButton(game, gui, "Settings");
    settings->clickedSignal.connect([game] { game->RequestTransition(TRANSITION_OPEN_SETTINGS); });
    panel->AddView(settings);

    auto exit = CreateMenuButton(game, gui, "Exit to DOS");
    exit->clickedSignal.connect([game] { game->RequestTransition(TRANSITION_QUIT); });
    panel->AddView(exit);

    // ShowMenuPanel runs after every button is added, since it lays the panel out and focuses the
    // first button.
    ShowMenuPanel(gui, root, panel);
}

MainMenuPage::~MainMenuPage() {
    printf("end of mainmenu page rip!\n");
    gui->RemovePlayerEventSubscriptions(root);
}

void MainMenuPage::StopMenu() {
    printf("x\n");
    gui->pagePath.clear();
    gui->SetActivePage(nullptr);
    printf("y\n");
}

void MainMenuPage::GoSettingsPage() {
    printf("x\n");
    gui->SetActivePage(gui->pageFactory->CreatePage(PAGE_SETTINGS));
    printf("y\n");
}

void MainMenuPage::GoBack() {
    // The exit event is raised before the base class handles the back step.
    game->TriggerExitEvent();
    Page::GoBack();
}

void MainMenuPage::Draw() {
    // The base draw runs first, so the title lands on top of the page's views.
    Page::Draw();
    title.Draw();
}

const MenuTitle& MainMenuPage::GetTitle() const {
    return title;
}

PendraGame* MainMenuPage::GetPendraGame() {
    return static_cast<PendraGame*>(game);
}
