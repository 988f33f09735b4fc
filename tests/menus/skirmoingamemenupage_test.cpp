/*
 * Drives the whole application from the main menu into the running minigame and checks the pause
 * menu that Escape opens over it. It checks what the menu is linked to, where its focus sits, what
 * resuming or leaving prints to the console and in what order, and what state and page path
 * remain. Keys go through the test game's press, release and tap helpers, and page changes are
 * checked after a physics step.
 */
#include "menus/skirmoingamemenupage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pendratestgame.h"
#include "common/stdoutcapture.h"
#include "menus/mainmenupage.h"
#include "menus/pagefactory.h"
#include "minigame_skirmo/skirmo.h"

namespace {

using Ids = std::vector<unsigned int>;

// The application with a running minigame, started from the main menu.
class SkirmoIngameMenuTest : public testing::Test {
protected:
    // Return on the main menu starts the minigame, so every test begins in STATE_SKIRMO with no
    // page active.
    SkirmoIngameMenuTest() { game.TapKey(SDLK_RETURN); }

    // Null whenever the active page is missing or is not the in-game menu, so tests can assert
    // both that the menu is shown and that it is gone.
    std::shared_ptr<SkirmoIngameMenuPage> GetMenu() const {
        return std::dynamic_pointer_cast<SkirmoIngameMenuPage>(game.GetGui()->GetActivePage());
    }

    PendraTestGame game;
};

TEST_F(SkirmoIngameMenuTest, PauseOpensTheMenuLinkedToTheMinigame) {
    ASSERT_EQ(STATE_SKIRMO, game.GetCurrentState());
    SkirmoMinigame* skirmo = game.GetSkirmo();
    game.TapKey(SDLK_ESCAPE);
    EXPECT_TRUE(skirmo->IsPaused());
    const auto menu = GetMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(skirmo, menu->GetSkirmo());
    EXPECT_EQ(&game, menu->GetPendraGame());
    EXPECT_EQ(Ids({PAGE_SKIRMO_INGAME_MENU}), game.GetPagePathIds());
    EXPECT_EQ(lumo::SignedRectangle(70, 30, 180, 120),
              menu->GetRoot()->GetSelectedView()->GetRectangle());
    EXPECT_EQ(lumo::SignedCoordinate(2, 2), game.GetFocussedView()->GetPosition());
    EXPECT_EQ(STATE_SKIRMO, game.GetCurrentState());
}

// Escape on the menu does what "Resume game" does, with the same console lines; it neither pauses
// again nor leaves a menu behind.
TEST_F(SkirmoIngameMenuTest, EscapeOnTheMenuResumes) {
    SkirmoMinigame* skirmo = game.GetSkirmo();
    game.TapKey(SDLK_ESCAPE);
    ASSERT_NE(nullptr, GetMenu());
    // Only the press is sent before the step, so the teardown lines all come from that one step;
    // the release afterwards must find nothing left to act on.
    game.PressKey(SDLK_ESCAPE);
    EXPECT_EQ(
        "end of ingame page rip!\nremoving subscription\nresetting root..\n"
        "sig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.OnStepPhysicsTime(); }));
    game.ReleaseKey(SDLK_ESCAPE);
    game.OnStepPhysicsTime();
    EXPECT_EQ(nullptr, game.GetGui()->GetActivePage());
    EXPECT_TRUE(game.GetPagePathIds().empty());
    EXPECT_FALSE(skirmo->IsPaused());
}

// The press that pauses reaches the minigame alone, also as a tap within one event poll.
TEST_F(SkirmoIngameMenuTest, EscapeTappedWithinOnePollPausesAndStaysPaused) {
    game.PushKeyTap(SDLK_ESCAPE);
    // A pushed tap delivers press and release in one poll; the second step checks that the release
    // leaves the game paused and the new menu open.
    game.PollAndStep();
    game.PollAndStep();
    EXPECT_TRUE(game.GetSkirmo()->IsPaused());
    EXPECT_NE(nullptr, GetMenu());
    game.PushKeyTap(SDLK_ESCAPE);
    game.PollAndStep();
    EXPECT_FALSE(game.GetSkirmo()->IsPaused());
    EXPECT_EQ(nullptr, GetMenu());
}

TEST_F(SkirmoIngameMenuTest, ResumeLeavesNoPageAndTheNextPauseBuildsAFreshMenu) {
    SkirmoMinigame* skirmo = game.GetSkirmo();
    game.TapKey(SDLK_ESCAPE);
    // From the menu's first item, two steps down reach the item that resumes; one step down
    // reaches the item that exits, as the next test uses.
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_DOWN);
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    EXPECT_EQ(
        "end of ingame page rip!\nremoving subscription\nresetting root..\n"
        "sig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.OnStepPhysicsTime(); }));
    EXPECT_EQ(nullptr, game.GetGui()->GetActivePage());
    EXPECT_TRUE(game.GetPagePathIds().empty());
    EXPECT_FALSE(skirmo->IsPaused());
    EXPECT_EQ(skirmo, game.GetSkirmo());

    // Pausing again after a resume must build a new menu with its focus back at the first item.
    game.TapKey(SDLK_ESCAPE);
    EXPECT_TRUE(skirmo->IsPaused());
    ASSERT_NE(nullptr, GetMenu());
    EXPECT_EQ(lumo::SignedCoordinate(2, 2), game.GetFocussedView()->GetPosition());
}

TEST_F(SkirmoIngameMenuTest, ExitToMainMenuStopsTheMinigameAndShowsTheMainMenu) {
    game.TapKey(SDLK_ESCAPE);
    game.TapKey(SDLK_DOWN);
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    // The menu goes, then the minigame, then the main menu comes.
    const std::string printed = PrintedBy([&] { game.OnStepPhysicsTime(); });
    // Each find gives npos when its lines are missing; the first check pins the menu's teardown to
    // the very start, and the npos check on the main menu stops the last ordering check from
    // passing on a missing line.
    const size_t menuGone =
        printed.find("end of ingame page rip!\nremoving subscription\nresetting root..\n");
    const size_t minigameGone = printed.find("erasing texture: res/skirmo/floor.png\n");
    const size_t mainMenuShown = printed.find("adding subscription\n");
    EXPECT_EQ(0u, menuGone) << printed;
    EXPECT_LT(menuGone, minigameGone) << printed;
    EXPECT_LT(minigameGone, mainMenuShown) << printed;
    EXPECT_NE(std::string::npos, mainMenuShown) << printed;
    EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());
    EXPECT_EQ(nullptr, game.GetSkirmo());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()));
    EXPECT_EQ(Ids({PAGE_MAIN_MENU}), game.GetPagePathIds());
    EXPECT_EQ(lumo::SignedCoordinate(2, 2), game.GetFocussedView()->GetPosition());

    // Starting again plays a fresh, running minigame.
    game.TapKey(SDLK_RETURN);
    EXPECT_EQ(STATE_SKIRMO, game.GetCurrentState());
    ASSERT_NE(nullptr, game.GetSkirmo());
    EXPECT_FALSE(game.GetSkirmo()->IsPaused());
}

TEST_F(SkirmoIngameMenuTest, MenuBuiltFromASnapshotResumesNothingUntilLinked) {
    lumo::gui::Gui* gui = game.GetGui();
    // A page built by the factory alone has no minigame attached, so selecting resume can only
    // close the page.
    gui->SetActivePage(gui->pageFactory->CreatePage(PAGE_SKIRMO_INGAME_MENU));
    ASSERT_NE(nullptr, GetMenu());
    EXPECT_EQ(nullptr, GetMenu()->GetSkirmo());
    game.GetSkirmo()->SetPaused(true);
    // Return on the first item closes the page, but the minigame it is not linked to stays paused.
    game.TapKey(SDLK_RETURN);
    EXPECT_EQ(nullptr, gui->GetActivePage());
    EXPECT_TRUE(game.GetSkirmo()->IsPaused());
}

}  // namespace

TEST_F(SkirmoIngameMenuTest, TheMenuIsTitledPausedAboveItsPanel) {
    game.TapKey(SDLK_ESCAPE);
    ASSERT_NE(nullptr, GetMenu());
    EXPECT_EQ("Paused", GetMenu()->GetTitle().GetText());
}
