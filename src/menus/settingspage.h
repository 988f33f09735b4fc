#ifndef MENUS_SETTINGSPAGE_H
#define MENUS_SETTINGSPAGE_H

#include <memory>

#include "lumo/gui/page.h"

class PendraGame;

// The way to the settings: "Testing 1 2 3" does nothing; "Display", "Sound", "Controls" and
// "Gameplay" open their pages; "Back" (or the cancel button) returns to the page before.
class SettingsPage : public lumo::gui::Page {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    SettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                 std::shared_ptr<lumo::gui::PageData> pageData);
    // Prints "end of settings page rip!" and drops the root's subscriptions.
    ~SettingsPage() override;

    PendraGame* GetPendraGame();
};

#endif
