/*
 * Checks that the Pendra page factory builds the page class that belongs to each page id and
 * records that id and the given data on the Gui's page path, even for a page that is never shown.
 * An unknown id or a null Gui stops the process through an assertion.
 */
#include "menus/pagefactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "common/pendratestgame.h"
#include "menus/controlssettingspage.h"
#include "menus/displaysettingspage.h"
#include "menus/gameplaysettingspage.h"
#include "menus/mainmenupage.h"
#include "menus/settingspage.h"
#include "menus/skirmoingamemenupage.h"
#include "menus/soundsettingspage.h"

namespace {

TEST(PendraPageFactory, BuildsEachPageByItsIdWithTheGivenData) {
    PendraTestGame game;
    lumo::gui::Gui* gui = game.GetGui();
    const struct {
        unsigned int pageId;
        const std::type_info& type;
    } cases[] = {
        {PAGE_MAIN_MENU, typeid(MainMenuPage)},
        {PAGE_SETTINGS, typeid(SettingsPage)},
        {PAGE_SKIRMO_INGAME_MENU, typeid(SkirmoIngameMenuPage)},
        {PAGE_SETTINGS_DISPLAY, typeid(DisplaySettingsPage)},
        {PAGE_SETTINGS_SOUND, typeid(SoundSettingsPage)},
        {PAGE_SETTINGS_CONTROLS, typeid(ControlsSettingsPage)},
        {PAGE_SETTINGS_GAMEPLAY, typeid(GameplaySettingsPage)},
    };
    for (const auto& testCase : cases) {
        auto data = std::make_shared<lumo::gui::PageData>();
        std::shared_ptr<lumo::gui::Page> page = gui->pageFactory->CreatePage(testCase.pageId, data);
        ASSERT_NE(nullptr, page) << testCase.pageId;
        // typeid on the dereferenced page gives its dynamic type, so a plain base page returned
        // for the id would fail.
        EXPECT_EQ(testCase.type, typeid(*page)) << testCase.pageId;
        // Built but not shown: its snapshot is on the path all the same.
        EXPECT_EQ(testCase.pageId, gui->pagePath.back().pageId);
        EXPECT_EQ(data, gui->pagePath.back().pageData);
    }
}

using PendraPageFactoryDeathTest = testing::Test;

// Googletest runs suites whose names end in DeathTest before the others; each dot in the patterns
// matches the quote marks the assertion message puts around its expression.
TEST_F(PendraPageFactoryDeathTest, UnknownIdsAndAMissingGuiAreProgrammingErrors) {
    EXPECT_DEATH(PendraTestGame().GetGui()->pageFactory->CreatePage(PAGE_SETTINGS_GAMEPLAY + 1),
                 "Assertion .page != nullptr. failed");
    EXPECT_DEATH(PendraPageFactory(nullptr).CreatePage(PAGE_MAIN_MENU), "Assertion .gui. failed");
}

}  // namespace
