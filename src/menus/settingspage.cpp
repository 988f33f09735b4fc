/*
 * Builds the Settings hub from a placeholder button, one button per sub-page that asks the game
 * object to open that page by id, and Back. Back and the cancel signal both request the back
 * transition. The destructor removes the root's player-event subscription.
 */
#include "menus/settingspage.h"

#include <cstdio>
#include <utility>

#include "lumo/gui/gui.h"
#include "menus/menupanel.h"
#include "menus/pagefactory.h"
#include "pendragame.h"

SettingsPage::SettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                           std::shared_ptr<lumo::gui::PageData> pageData)
    : Page(game, gui, PAGE_SETTINGS, std::move(pageData)) {
    auto panel = CreateMenuPanel(game, gui);
    panel->AddView(CreateMenuButton(game, gui, "Testing 1 2 3"));

    // The array's order is the order in which the buttons appear in the panel.
    const std::pair<const char*, e_PendraPageId> subPages[] = {
        {"Display", PAGE_SETTINGS_DISPLAY},
        {"Sound", PAGE_SETTINGS_SOUND},
        {"Controls", PAGE_SETTINGS_CONTROLS},
        {"Gameplay", PAGE_SETTINGS_GAMEPLAY},
    };
    for (const auto& [text, pageId] : subPages) {
        auto button = CreateMenuButton(game, gui, text);
        // pageId is copied into a new capture because a C++17 lambda can't capture a structured
        // binding.
        button->clickedSignal.connect([game, id = pageId] { game->RequestOpenPage(id); });
        panel->AddView(button);
    }

    auto back = CreateMenuButton(game, gui, "Back");
    back->clickedSignal.connect([game] { game->RequestTransition(TRANSITION_GO_BACK); });
    panel->AddView(back);

    // Escape leaves the page as "Back" does.
    root->cancelSignal.connect([game] { game->RequestTransition(TRANSITION_GO_BACK); });
    ShowMenuPanel(gui, root, panel);
}

SettingsPage::~SettingsPage() {
    printf("end of settings page rip!\n");
    gui->RemovePlayerEventSubscriptions(root);
}

PendraGame* SettingsPage::GetPendraGame() {
    return static_cast<PendraGame*>(game);
}
