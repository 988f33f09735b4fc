#include "menus/gameplaysettingspage.h"

#include <optional>
#include <string>
#include <utility>

#include "menus/pagefactory.h"
#include "minigame_skirmo/skirmodifficulty.h"
#include "pendrasettings.h"

namespace {

// The level's label for the setting's value ("calm" reads "Calm").
std::string LevelText(const std::string& stored) {
    const std::optional<e_SkirmoDifficulty> level = ParseDifficultyName(stored);
    return GetDifficultyLabel(level.value_or(DIFFICULTY_NORMAL));
}

}  // namespace

// The settings are read when a minigame starts, so a change shows in the next one.
GameplaySettingsPage::GameplaySettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                                           std::shared_ptr<lumo::gui::PageData> pageData)
    : SettingsSubPage(game, gui, PAGE_SETTINGS_GAMEPLAY, std::move(pageData)) {
    AddSettingRow("Pause when unfocused", _SETTING_PAUSE_WHEN_UNFOCUSED, OnOffText);
    AddSettingRow("Key hints", _SETTING_KEY_HINTS, OnOffText);
    AddSettingRow("Defenders", _SETTING_DIFFICULTY, LevelText);
    ShowRows();
}
