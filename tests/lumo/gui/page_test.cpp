/*
 * Checks the page path the Gui keeps as a list of snapshots. Building a page pushes its id and
 * data. Going back rebuilds the previous page from its snapshot in place of that page's own entry,
 * and going back from the only page leaves no page at all. WithGame matches the gui tests' fixture
 * and adds PathIds to read the path as ids.
 */
#include "lumo/gui/page.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/stdoutcapture.h"
#include "common/testgame.h"
#include "lumo/gui/gui.h"
#include "lumo/gui/testpages.h"

namespace {

using namespace lumo::gui;

struct WithGame {
    WithGame() { game.SetInternalResolution(320, 180); }

    std::vector<unsigned int> PathIds() const {
        std::vector<unsigned int> ids;
        for (const PageSnapshot& snapshot : gui.pagePath) {
            ids.push_back(snapshot.pageId);
        }
        return ids;
    }

    TestGame game;
    TestPageFactory factory{&game};
    Gui gui{&game, &factory, MakeMenuStyle()};
};

using Ids = std::vector<unsigned int>;

TEST(Page, BuildingPushesItsSnapshotEvenIfNeverShown) {
    WithGame fixture;
    auto data = std::make_shared<PageData>();
    // The page is created but never passed to SetActivePage.
    std::shared_ptr<Page> page = fixture.factory.CreatePage(TEST_PAGE_SETTINGS, data);
    EXPECT_EQ(fixture.PathIds(), (Ids{TEST_PAGE_SETTINGS}));
    EXPECT_EQ(fixture.gui.pagePath.back().pageData, data);
    // The root spans the whole 320 × 180 internal resolution.
    EXPECT_EQ(page->GetRoot()->GetRectangle(), lumo::SignedRectangle(0, 0, 320, 180));
    EXPECT_EQ(fixture.gui.GetActivePage(), nullptr);
}

TEST(Page, SettingsAndBackRebuildTheMenuFromItsSnapshot) {
    WithGame fixture;
    fixture.gui.SetActivePage(fixture.factory.CreatePage(TEST_PAGE_MENU));
    const std::shared_ptr<PageData> menuData =
        std::static_pointer_cast<TestMenuPage>(fixture.gui.GetActivePage())->GetSnapshot().pageData;
    TestPlayer player(fixture.gui);

    player.Click();
    EXPECT_EQ(fixture.PathIds(), (Ids{TEST_PAGE_MENU, TEST_PAGE_SETTINGS}));
    ASSERT_NE(std::dynamic_pointer_cast<TestSettingsPage>(fixture.gui.GetActivePage()), nullptr);

    player.Down();
    // The settings page's second button goes back.
    player.Click();

    EXPECT_EQ(fixture.PathIds(), (Ids{TEST_PAGE_MENU}))
        << "the rebuilt menu replaces its own entry instead of adding a second one";
    auto menu = std::dynamic_pointer_cast<TestMenuPage>(fixture.gui.GetActivePage());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetSnapshot().pageData, menuData);
    EXPECT_EQ(fixture.gui.pagePath.back().pageData, menuData);
    EXPECT_TRUE(fixture.gui.IsFocussed(menu->GetButton(0)));

    // Opens settings again and goes back again.
    player.Click();
    player.Down();
    player.Click();
    EXPECT_EQ(fixture.PathIds(), (Ids{TEST_PAGE_MENU})) << "repeated visits do not grow the path";
}

TEST(Page, GoingBackFromTheOnlyPageShowsNoPage) {
    WithGame fixture;
    fixture.gui.SetActivePage(fixture.factory.CreatePage(TEST_PAGE_SETTINGS));
    TestPlayer player(fixture.gui);
    // Selects the second button, which goes back.
    player.Down();

    const std::string printed = PrintedBy([&] { player.Click(); });

    EXPECT_EQ(fixture.gui.GetActivePage(), nullptr);
    EXPECT_TRUE(fixture.gui.pagePath.empty());
    EXPECT_NE(printed.find("resetting root..\n"), std::string::npos) << printed;
}

TEST(PageDeathTest, GoingBackWithAnEmptyPathStops) {
    WithGame fixture;
    std::shared_ptr<Page> page = fixture.factory.CreatePage(TEST_PAGE_SETTINGS);
    // Empties the path that the page's own construction filled, so GoBack runs without its
    // precondition.
    fixture.gui.pagePath.clear();
    // The pattern is a regular expression, so the parentheses are escaped.
    EXPECT_DEATH(page->GoBack(), "gui->pagePath.size\\(\\) > 0");
}

}  // namespace
