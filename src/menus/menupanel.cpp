/*
 * Provides the helpers every menu page builds its panel with. CreateMenuPanel makes the panel and
 * CreateMenuButton makes buttons carrying the menus' sounds. ShowMenuPanel lays out, attaches,
 * focuses and subscribes, so it comes once all buttons are in the panel.
 */
#include "menus/menupanel.h"

#include "lumo/gui/gui.h"
#include "lumo/gui/playerevent.h"
#include "menus/menustyle.h"
#include "pendragame.h"

namespace {
// 70 + 180 + 70 = 320 and 30 + 120 + 30 = 180, so the panel sits centred on the internal picture.
const lumo::SignedRectangle _MENU_PANEL_RECTANGLE(70, 30, 180, 120);
// 176 = 180 - 4, which leaves 2 pixels on each side inside the panel. x and y are 0 because the
// layout places the button.
const lumo::SignedRectangle _MENU_BUTTON_RECTANGLE(0, 0, 176, 17);
const unsigned int _MENU_PLAYER = 0;
}  // namespace

std::shared_ptr<lumo::gui::Panel> CreateMenuPanel(lumo::Game* game, lumo::gui::Gui* gui) {
    return std::make_shared<lumo::gui::Panel>(game, gui, _MENU_PANEL_RECTANGLE);
}

void AddMenuSounds(PendraGame* game, lumo::gui::Gui* gui,
                   const std::shared_ptr<lumo::gui::Button>& button) {
    // A weak pointer: the button owns the slot.
    std::weak_ptr<lumo::gui::View> self = button;
    button->activityChangedSignal.connect([game, gui, self](lumo::gui::e_ButtonActivityState from,
                                                            lumo::gui::e_ButtonActivityState to) {
        // A press sounds on any move into the pressed state. The focus sound needs both the
        // idle-to-focussed change and the Gui confirming that this very button holds the focus.
        if (to == lumo::gui::BUTTON_PRESSED) {
            game->PlaySound(SOUND_MENU_PRESS);
        } else if (from == lumo::gui::BUTTON_IDLE && to == lumo::gui::BUTTON_FOCUSSED &&
                   gui->IsFocussed(self.lock())) {
            game->PlaySound(SOUND_MENU_FOCUS);
        }
    });
}

std::shared_ptr<lumo::gui::TextButton> CreateMenuButton(PendraGame* game, lumo::gui::Gui* gui,
                                                        const std::string& text) {
    auto button = std::make_shared<lumo::gui::TextButton>(game, gui, _MENU_BUTTON_RECTANGLE, text,
                                                          _MENU_FONT_ID);
    AddMenuSounds(game, gui, button);
    return button;
}

void ShowMenuPanel(lumo::gui::Gui* gui, const std::shared_ptr<lumo::gui::Root>& root,
                   const std::shared_ptr<lumo::gui::Panel>& panel) {
    panel->LayoutVertically();
    root->AddView(panel);
    // The root is focussed before it starts receiving player 0's windowing events.
    root->Focus();
    gui->SubscribeToPlayerEvent(lumo::gui::ViewPlayerEvent(
        root, lumo::gui::PlayerEvent(_MENU_PLAYER, lumo::gui::EVENT_WINDOWING)));
}
