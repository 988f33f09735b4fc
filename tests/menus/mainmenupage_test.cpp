#include "menus/mainmenupage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pendratestgame.h"
#include "common/stdoutcapture.h"
#include "lumo/gui/widgets/button.h"
#include "minigame_skirmo/skirmo.h"

namespace {

using Ids = std::vector<unsigned int>;

// Buttons sit in the panel at x 2, one below the other from y 2 with a spacing of 1.
lumo::SignedCoordinate ButtonPosition(int index) {
    return lumo::SignedCoordinate(2, 2 + 18 * index);
}

TEST(MainMenuPage, ShowsThreeButtonsInThePanelWithTheFirstFocussed) {
    PendraTestGame game;
    auto page = std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(&game, page->GetPendraGame());
    const auto panel = page->GetRoot()->GetSelectedView();
    EXPECT_EQ(lumo::SignedRectangle(70, 30, 180, 120), panel->GetRectangle());

    const auto focussed = game.GetFocussedView();
    EXPECT_EQ(lumo::SignedRectangle(ButtonPosition(0), lumo::SignedCoordinate(176, 17)),
              focussed->GetRectangle());
    EXPECT_EQ(lumo::gui::BUTTON_FOCUSSED,
              std::dynamic_pointer_cast<lumo::gui::Button>(focussed)->GetActivityState());
}

TEST(MainMenuPage, UpAndDownMoveTheFocusAndWrapAround) {
    PendraTestGame game;
    const struct {
        SDL_Keycode key;
        int focussedIndex;
    } steps[] = {
        {SDLK_DOWN, 1}, {SDLK_DOWN, 2}, {SDLK_DOWN, 0}, {SDLK_UP, 2}, {SDLK_UP, 1}, {SDLK_UP, 0},
    };
    for (const auto& step : steps) {
        game.TapKey(step.key);
        EXPECT_EQ(ButtonPosition(step.focussedIndex), game.GetFocussedView()->GetPosition())
            << SDL_GetKeyName(step.key) << " to " << step.focussedIndex;
    }
}

TEST(MainMenuPage, SettingsClickReplacesThePageInTheStatedOrder) {
    PendraTestGame game;
    game.TapKey(SDLK_DOWN);
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    // The old root, panel and three buttons live until the click's delivery is over.
    EXPECT_EQ(
        "x\nadding subscription\nend of mainmenu page rip!\nremoving subscription\n"
        "resetting root..\ny\nsig!\nsig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.OnStepPhysicsTime(); }));
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
    EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());
}

TEST(MainMenuPage, StartStopsTheMenuBeforeTheMinigameStarts) {
    PendraTestGame game;
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    const std::string printed = PrintedBy([&] { game.OnStepPhysicsTime(); });
    EXPECT_EQ(0u, printed.find("x\nend of mainmenu page rip!\nremoving subscription\n"
                               "resetting root..\ny\n"))
        << printed;
    EXPECT_EQ(nullptr, game.GetGui()->GetActivePage());
    EXPECT_TRUE(game.GetPagePathIds().empty());
    EXPECT_EQ(STATE_SKIRMO, game.GetCurrentState());
    ASSERT_NE(nullptr, game.GetSkirmo());
    EXPECT_FALSE(game.GetSkirmo()->IsPaused());
}

TEST(MainMenuPage, ExitToDosAsksTheMainLoopToQuit) {
    PendraTestGame game;
    game.PollEvents();
    game.TapKey(SDLK_UP);
    EXPECT_FALSE(game.PollEvents());
    game.TapKey(SDLK_RETURN);
    EXPECT_TRUE(game.PollEvents());
    // The menu stays until the application is deleted.
    EXPECT_NE(nullptr, game.GetGui()->GetActivePage());
}

TEST(MainMenuPage, GoingBackFromTheMainMenuEndsTheProgram) {
    PendraTestGame game;
    game.PollEvents();
    auto page = std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage());
    ASSERT_NE(nullptr, page);
    page->GoBack();
    EXPECT_EQ(nullptr, game.GetGui()->GetActivePage());
    EXPECT_TRUE(game.GetPagePathIds().empty());
    EXPECT_TRUE(game.PollEvents());
}

}  // namespace
