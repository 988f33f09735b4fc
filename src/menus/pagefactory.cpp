/*
 * Turns a page snapshot into a new page of the matching type, handing it the factory's game
 * object, its Gui and the snapshot's page data. Each call builds a fresh page.
 */
#include "menus/pagefactory.h"

#include <cassert>

#include "menus/controlssettingspage.h"
#include "menus/displaysettingspage.h"
#include "menus/gameplaysettingspage.h"
#include "menus/mainmenupage.h"
#include "menus/settingspage.h"
#include "menus/skirmoingamemenupage.h"
#include "menus/soundsettingspage.h"

PendraPageFactory::PendraPageFactory(PendraGame* game) : game(game) {}

PendraPageFactory::~PendraPageFactory() = default;

std::shared_ptr<lumo::gui::Page> PendraPageFactory::OnCreatePage(
    const lumo::gui::PageSnapshot& snapshot) {
    // gui comes from the base PageFactory and must be set before the first page is made.
    assert(gui);
    std::shared_ptr<lumo::gui::Page> page;
    switch (snapshot.pageId) {
        case PAGE_SETTINGS:
            page = std::make_shared<SettingsPage>(game, gui, snapshot.pageData);
            break;
        case PAGE_MAIN_MENU:
            page = std::make_shared<MainMenuPage>(game, gui, snapshot.pageData);
            break;
        case PAGE_SKIRMO_INGAME_MENU:
            page = std::make_shared<SkirmoIngameMenuPage>(game, gui, snapshot.pageData);
            break;
        case PAGE_SETTINGS_DISPLAY:
            page = std::make_shared<DisplaySettingsPage>(game, gui, snapshot.pageData);
            break;
        case PAGE_SETTINGS_SOUND:
            page = std::make_shared<SoundSettingsPage>(game, gui, snapshot.pageData);
            break;
        case PAGE_SETTINGS_CONTROLS:
            page = std::make_shared<ControlsSettingsPage>(game, gui, snapshot.pageData);
            break;
        case PAGE_SETTINGS_GAMEPLAY:
            page = std::make_shared<GameplaySettingsPage>(game, gui, snapshot.pageData);
            break;
        // An unknown id leaves page null. The assert below stops there in debug builds, and with
        // asserts off null is returned.
        default:
            break;
    }
    assert(page != nullptr);
    return page;
}
