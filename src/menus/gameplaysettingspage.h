#ifndef MENUS_GAMEPLAYSETTINGSPAGE_H
#define MENUS_GAMEPLAYSETTINGSPAGE_H

#include <memory>

#include "menus/settingssubpage.h"

// The Gameplay page: "Pause when unfocused" and "Key hints", each On or Off, and "Defenders":
// Calm, Normal or Fierce.
class GameplaySettingsPage : public SettingsSubPage {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    GameplaySettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                         std::shared_ptr<lumo::gui::PageData> pageData);
};

#endif
