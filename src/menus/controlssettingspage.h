#ifndef MENUS_CONTROLSSETTINGSPAGE_H
#define MENUS_CONTROLSSETTINGSPAGE_H

#include <memory>

#include "menus/settingssubpage.h"

// The Controls page: "Menus" (Keyboard, or Controller 1 … n beside it) and "Rumble" (On, Off).
class ControlsSettingsPage : public SettingsSubPage {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    ControlsSettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                         std::shared_ptr<lumo::gui::PageData> pageData);
};

#endif
