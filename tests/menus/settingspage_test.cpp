/*
 * Opens the Settings page from the main menu in a fixture, then checks its panel and focus order,
 * the test button's press and release, and the return to the main menu by the Back button or
 * Escape. Path checks compare the page ids on the Gui's path, and the printed text captured for
 * one step fixes the order of the teardown.
 */
#include "menus/settingspage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/pendratestgame.h"
#include "common/stdoutcapture.h"
#include "lumo/gui/widgets/button.h"
#include "menus/mainmenupage.h"

namespace {

using Ids = std::vector<unsigned int>;

class SettingsPageTest : public testing::Test {
protected:
    // Opens the settings page from the main menu.
    SettingsPageTest() {
        game.TapKey(SDLK_DOWN);
        game.TapKey(SDLK_RETURN);
    }

    PendraTestGame game;
};

TEST_F(SettingsPageTest, ShowsSixButtonsWithTheFirstFocussed) {
    auto page = std::dynamic_pointer_cast<SettingsPage>(game.GetGui()->GetActivePage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(&game, page->GetPendraGame());
    EXPECT_EQ(lumo::SignedRectangle(70, 30, 180, 120),
              page->GetRoot()->GetSelectedView()->GetRectangle());
    EXPECT_EQ(lumo::SignedCoordinate(2, 2), game.GetFocussedView()->GetPosition());
    // Slots are 18 apart from y 2, so after the sixth button at 92, Down wraps to the first.
    for (int32_t y : {20, 38, 56, 74, 92, 2}) {
        game.TapKey(SDLK_DOWN);
        EXPECT_EQ(lumo::SignedCoordinate(2, y), game.GetFocussedView()->GetPosition());
    }
}

TEST_F(SettingsPageTest, TestingButtonOnlyChangesItsColours) {
    const auto page = game.GetGui()->GetActivePage();
    const auto button = std::dynamic_pointer_cast<lumo::gui::Button>(game.GetFocussedView());
    ASSERT_NE(nullptr, button);
    game.PressKey(SDLK_RETURN);
    // Neither the press nor the release prints anything; the state follows the key, pressed while
    // held and focussed again after.
    EXPECT_EQ("", PrintedBy([&] { game.OnStepPhysicsTime(); }));
    EXPECT_EQ(lumo::gui::BUTTON_PRESSED, button->GetActivityState());
    game.ReleaseKey(SDLK_RETURN);
    EXPECT_EQ("", PrintedBy([&] { game.OnStepPhysicsTime(); }));
    EXPECT_EQ(lumo::gui::BUTTON_FOCUSSED, button->GetActivityState());
    EXPECT_EQ(page, game.GetGui()->GetActivePage());
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
}

TEST_F(SettingsPageTest, BackRebuildsTheMainMenuWithoutGrowingThePath) {
    // Each visit and return leaves the path as it was before the visit.
    for (int visit = 0; visit < 2; ++visit) {
        // Up from the first button wraps to the last one, Back.
        game.TapKey(SDLK_UP);
        game.TapKey(SDLK_RETURN);
        ASSERT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()))
            << visit;
        EXPECT_EQ(Ids({0}), game.GetPagePathIds()) << visit;
        // The rebuilt main menu focusses its first button again, so the Down and Return that
        // follow reopen Settings.
        EXPECT_EQ(lumo::SignedCoordinate(2, 2), game.GetFocussedView()->GetPosition()) << visit;
        EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());

        game.TapKey(SDLK_DOWN);
        game.TapKey(SDLK_RETURN);
        EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds()) << visit;
    }
}

TEST_F(SettingsPageTest, BackPrintsTheSettingsPageEnd) {
    game.TapKey(SDLK_UP);
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    // Unlike the main menu's output there is no x or y line, and there are eight sig! lines
    // instead of five: three more for three more buttons.
    EXPECT_EQ(
        "adding subscription\nend of settings page rip!\nremoving subscription\n"
        "resetting root..\nsig!\nsig!\nsig!\nsig!\nsig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.OnStepPhysicsTime(); }));
}

TEST_F(SettingsPageTest, EscapeGoesBackAsBackDoes) {
    game.PressKey(SDLK_ESCAPE);
    // Escape takes effect in the step while the key is still held, not after its release.
    EXPECT_EQ(
        "adding subscription\nend of settings page rip!\nremoving subscription\n"
        "resetting root..\nsig!\nsig!\nsig!\nsig!\nsig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.OnStepPhysicsTime(); }));
    game.ReleaseKey(SDLK_ESCAPE);
    game.OnStepPhysicsTime();
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()));
    EXPECT_EQ(Ids({0}), game.GetPagePathIds());
}

}  // namespace
