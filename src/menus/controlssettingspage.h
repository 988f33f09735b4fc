#ifndef MENUS_CONTROLSSETTINGSPAGE_H
#define MENUS_CONTROLSSETTINGSPAGE_H

#include <memory>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "lumo/gui/widgets/settingrow.h"
#include "menus/settingssubpage.h"

// The Controls page: a row per key binding ("Dash", "Pause", "Walk up" … "Walk right") and
// controller button binding ("Pad dash", "Pad pause"), "Menus" (Keyboard, or Controller 1 … n
// beside it), "Rumble" (On, Off) and "Reset to defaults". Choosing a binding row shows "Press a
// key" (or "Press a button") until the next key or button becomes the binding; Escape cancels.
class ControlsSettingsPage : public SettingsSubPage {
public:
    // game and gui: not owned. Subscribes the page's root for player 0.
    ControlsSettingsPage(PendraGame* game, lumo::gui::Gui* gui,
                         std::shared_ptr<lumo::gui::PageData> pageData);
    // A capture still waiting ends with the page.
    ~ControlsSettingsPage() override;

private:
    void ShowBindings();

    // By action number (e_PendraAction).
    std::vector<std::shared_ptr<lumo::gui::SettingRow>> bindingRows;
    boost::signals2::scoped_connection bindingsChanged;
};

#endif
