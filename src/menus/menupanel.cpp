#include "menus/menupanel.h"

#include "lumo/gui/gui.h"
#include "lumo/gui/playerevent.h"
#include "menus/menustyle.h"

namespace {
const lumo::SignedRectangle _MENU_PANEL_RECTANGLE(70, 30, 180, 120);
const lumo::SignedRectangle _MENU_BUTTON_RECTANGLE(0, 0, 176, 17);
const unsigned int _MENU_PLAYER = 0;
}  // namespace

std::shared_ptr<lumo::gui::Panel> CreateMenuPanel(lumo::Game* game, lumo::gui::Gui* gui) {
    return std::make_shared<lumo::gui::Panel>(game, gui, _MENU_PANEL_RECTANGLE);
}

std::shared_ptr<lumo::gui::TextButton> CreateMenuButton(lumo::Game* game, lumo::gui::Gui* gui,
                                                        const std::string& text) {
    return std::make_shared<lumo::gui::TextButton>(game, gui, _MENU_BUTTON_RECTANGLE, text,
                                                   _MENU_FONT_ID);
}

void ShowMenuPanel(lumo::gui::Gui* gui, const std::shared_ptr<lumo::gui::Root>& root,
                   const std::shared_ptr<lumo::gui::Panel>& panel) {
    panel->LayoutVertically();
    root->AddView(panel);
    root->Focus();
    gui->SubscribeToPlayerEvent(lumo::gui::ViewPlayerEvent(
        root, lumo::gui::PlayerEvent(_MENU_PLAYER, lumo::gui::EVENT_WINDOWING)));
}
