#ifndef MENUS_SOUNDSETTINGSPAGE_H
#define MENUS_SOUNDSETTINGSPAGE_H

#include <memory>

#include "menus/settingssubpage.h"

// The Sound page: "Volume" from 0 to 100 % in steps of 10; each change plays the focus sound at
// the new volume.
class SoundSettingsPage : public SettingsSubPage {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    SoundSettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                      std::shared_ptr<lumo::gui::PageData> pageData);
};

#endif
