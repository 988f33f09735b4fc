#ifndef MENUS_MENUTITLE_H
#define MENUS_MENUTITLE_H

#include <string>

#include "lumo/sprite.h"

namespace lumo {
class Game;
}

// A page's title in the large pixel font (id 1), centred above the menu panel. It is no view:
// it takes no input and leaves the page's view tree as it is.
class MenuTitle {
public:
    // game is not owned.
    MenuTitle(lumo::Game* game, const std::string& text);

    // Over whatever is drawn there, in whole internal pixels.
    void Draw() const;
    const std::string& GetText() const;

private:
    lumo::Game* game;
    std::string text;
    lumo::Sprite sprite;
};

#endif
