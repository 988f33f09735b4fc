#ifndef MENUS_MAINMENUPAGE_H
#define MENUS_MAINMENUPAGE_H

#include <memory>

#include "lumo/gui/page.h"
#include "menus/menutitle.h"

class PendraGame;

// The menu shown at start: "Start skirmo minigame", "Settings", "Exit to DOS".
class MainMenuPage : public lumo::gui::Page {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    MainMenuPage(PendraGame* game, lumo::gui::Gui* gui,
                 std::shared_ptr<lumo::gui::PageData> pageData);
    // Prints "end of mainmenu page rip!" and drops the root's subscriptions.
    ~MainMenuPage() override;

    // Clears the page path and shows no page, which releases this page.
    void StopMenu();
    // Shows the settings page, which releases this page.
    void GoSettingsPage();
    // Leaving the main menu backwards ends the program.
    void GoBack() override;

    PendraGame* GetPendraGame();

    // The panel with "Pendra" above it.
    void Draw() override;
    const MenuTitle& GetTitle() const;

private:
    MenuTitle title;
};

#endif
