#ifndef MENUS_PAGEFACTORY_H
#define MENUS_PAGEFACTORY_H

#include <memory>

#include "lumo/gui/pagefactory.h"

class PendraGame;

// The application's page ids.
enum e_PendraPageId : unsigned int {
    PAGE_MAIN_MENU = 0,
    PAGE_SETTINGS = 1,
    PAGE_SKIRMO_INGAME_MENU = 2,
    // The Settings page's sub-pages.
    PAGE_SETTINGS_DISPLAY = 3,
    PAGE_SETTINGS_SOUND = 4,
    PAGE_SETTINGS_CONTROLS = 5,
    PAGE_SETTINGS_GAMEPLAY = 6,
};

// Builds the menu pages for the application's Gui.
class PendraPageFactory : public lumo::gui::PageFactory {
public:
    explicit PendraPageFactory(PendraGame* game);  // game: not owned
    ~PendraPageFactory() override;

    // The factory must have its Gui, and the id must be one of e_PendraPageId (both asserted).
    std::shared_ptr<lumo::gui::Page> OnCreatePage(const lumo::gui::PageSnapshot& snapshot) override;

private:
    PendraGame* game;
};

#endif
