#include "menus/controlssettingspage.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lumo/enginesettings.h"
#include "menus/pagefactory.h"
#include "pendragame.h"

namespace {

// "Keyboard", then "Controller 1" … for every controller slot, and for the selected one when its
// controller is not plugged in now.
std::vector<std::string> ListMenuDevices(const PendraGame& game) {
    const unsigned int count = std::max(game.GetNumJoyControllers(),
                                        static_cast<unsigned int>(game.GetSelectedController()));
    std::vector<std::string> devices = {"Keyboard"};
    for (unsigned int controller = 1; controller <= count; ++controller) {
        devices.push_back("Controller " + std::to_string(controller));
    }
    return devices;
}

}  // namespace

ControlsSettingsPage::ControlsSettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                                           std::shared_ptr<lumo::gui::PageData> pageData)
    : SettingsSubPage(game, gui, PAGE_SETTINGS_CONTROLS, std::move(pageData)) {
    // The rows of the key and button bindings go here, above the devices.
    AddRow("Menus", ListMenuDevices(*game), static_cast<size_t>(game->GetSelectedController()),
           [game](size_t selected) { game->SetSelectedController(static_cast<int>(selected)); });
    AddSettingRow("Rumble", lumo::_SETTING_RUMBLE, OnOffText);
    // "Reset to defaults" goes here, after the devices and before "Back".
    ShowRows();
}
