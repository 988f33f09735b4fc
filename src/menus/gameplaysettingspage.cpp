#include "menus/gameplaysettingspage.h"

#include <utility>

#include "menus/pagefactory.h"
#include "pendrasettings.h"

// Both settings are read when a minigame starts, so a change shows in the next one.
GameplaySettingsPage::GameplaySettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                                           std::shared_ptr<lumo::gui::PageData> pageData)
    : SettingsSubPage(game, gui, PAGE_SETTINGS_GAMEPLAY, std::move(pageData)) {
    AddSettingRow("Pause when unfocused", _SETTING_PAUSE_WHEN_UNFOCUSED, OnOffText);
    AddSettingRow("Key hints", _SETTING_KEY_HINTS, OnOffText);
    ShowRows();
}
