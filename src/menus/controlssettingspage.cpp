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

// The binding rows, in e_PendraAction order.
const char* const _BINDING_LABELS[] = {"Dash",      "Pause",      "Walk up",  "Walk down",
                                       "Walk left", "Walk right", "Pad dash", "Pad pause"};

}  // namespace

ControlsSettingsPage::ControlsSettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                                           std::shared_ptr<lumo::gui::PageData> pageData)
    : SettingsSubPage(game, gui, PAGE_SETTINGS_CONTROLS, std::move(pageData)) {
    lumo::Bindings* const bindings = &game->GetBindings();
    for (unsigned int action = ACTION_DASH; action <= ACTION_PAD_PAUSE; ++action) {
        // One value, so that only a click (or Return, or A) does something: it waits for a key.
        auto row = AddRow(_BINDING_LABELS[action], {DescribeBinding(*bindings, action)}, 0,
                          [](size_t) {});
        row->clickedSignal.connect([bindings, action] { bindings->StartCapture(action); });
        bindingRows.push_back(row);
    }
    AddRow("Menus", ListMenuDevices(*game), static_cast<size_t>(game->GetSelectedController()),
           [game](size_t selected) { game->SetSelectedController(static_cast<int>(selected)); });
    AddSettingRow("Rumble", lumo::_SETTING_RUMBLE, OnOffText);
    AddButton("Reset to defaults", [bindings] { bindings->ResetToDefaults(); });
    bindingsChanged = bindings->changedSignal.connect([this] { ShowBindings(); });
    ShowRows();
}

ControlsSettingsPage::~ControlsSettingsPage() {
    bindingsChanged.disconnect();
    GetPendraGame()->GetBindings().CancelCapture();
}

void ControlsSettingsPage::ShowBindings() {
    const lumo::Bindings& bindings = GetPendraGame()->GetBindings();
    for (unsigned int action = 0; action < bindingRows.size(); ++action) {
        std::string text = DescribeBinding(bindings, action);
        if (bindings.IsCapturing() && bindings.GetCapturingAction() == action) {
            text = bindings.Get(action).device == lumo::BINDING_KEY ? "Press a key"
                                                                     : "Press a button";
        }
        bindingRows[action]->SetValues({text}, 0);
    }
}
