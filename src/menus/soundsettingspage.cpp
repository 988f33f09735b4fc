/*
 * Builds a one-row page for the volume setting, shown as the stored number followed by "%". After
 * a change is stored and saved, the audio volume is set from it and the focus sound plays at the
 * new level.
 */
#include "menus/soundsettingspage.h"

#include <string>
#include <utility>

#include "lumo/enginesettings.h"
#include "menus/pagefactory.h"
#include "pendragame.h"

SoundSettingsPage::SoundSettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                                     std::shared_ptr<lumo::gui::PageData> pageData)
    : SettingsSubPage(game, gui, PAGE_SETTINGS_SOUND, std::move(pageData)) {
    AddSettingRow(
        "Volume", lumo::_SETTING_AUDIO_VOLUME,
        [](const std::string& stored) { return stored + "%"; },
        [game](const std::string& stored) {
            // std::stoi throws when the stored text does not start with a number.
            game->GetAudio()->SetVolume(std::stoi(stored));
            game->PlaySound(SOUND_MENU_FOCUS);
        });
    ShowRows();
}
