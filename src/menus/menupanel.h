#ifndef MENUS_MENUPANEL_H
#define MENUS_MENUPANEL_H

#include <memory>
#include <string>

#include "lumo/gui/widgets/panel.h"
#include "lumo/gui/widgets/root.h"
#include "lumo/gui/widgets/textbutton.h"

namespace lumo {
class Game;
namespace gui {
class Gui;
}
}  // namespace lumo
class PendraGame;

// The one panel every menu page shows, in the middle of the 320 × 180 internal picture.
std::shared_ptr<lumo::gui::Panel> CreateMenuPanel(lumo::Game* game, lumo::gui::Gui* gui);

// The menus' sounds on the button: one when it is pressed, and one when the focus moves to it
// on the shown page (not when a page is built with it focussed).
void AddMenuSounds(PendraGame* game, lumo::gui::Gui* gui,
                   const std::shared_ptr<lumo::gui::Button>& button);

// A button as wide as the panel inside its margin, labelled in the menu font (id 2); the panel's
// layout places it. It has the menus' sounds.
std::shared_ptr<lumo::gui::TextButton> CreateMenuButton(PendraGame* game, lumo::gui::Gui* gui,
                                                        const std::string& text);

// Stacks the panel's buttons, puts the panel on the root, focuses the first button and
// subscribes the root for player 0's windowing events.
void ShowMenuPanel(lumo::gui::Gui* gui, const std::shared_ptr<lumo::gui::Root>& root,
                   const std::shared_ptr<lumo::gui::Panel>& panel);

#endif
