#ifndef MENUS_MENUSTYLE_H
#define MENUS_MENUSTYLE_H

#include "lumo/gui/guistyle.h"

// Font id of every menu text (and other small text of the game): the 8-pixel font.
const unsigned int _MENU_FONT_ID = 2;

// The colours of every menu page: slate panels, blue-grey buttons, a light blue focus.
lumo::gui::GuiStyle MakeMenuStyle();

#endif
