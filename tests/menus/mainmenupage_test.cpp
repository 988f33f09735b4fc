/*
 * Runs the main menu inside a test game and checks its layout, its keyboard and pointer focus, the
 * text printed when a button replaces or ends the page, and the state and page path each button
 * leaves. Keys, clicks and steps go through PendraTestGame. The text PrintedBy returns for one
 * action fixes the order in which the old page is torn down and the next one is built. Positions
 * are internal pixels relative to the panel, unless a helper turns them into pixels of the 640 ×
 * 360 window.
 */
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
    // Each button is 17 high, so slots are 18 apart: index 2 sits at y 38.
    return lumo::SignedCoordinate(2, 2 + 18 * index);
}

TEST(MainMenuPage, ShowsThreeButtonsInThePanelWithTheFirstFocussed) {
    PendraTestGame game;
    auto page = std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(&game, page->GetPendraGame());
    const auto panel = page->GetRoot()->GetSelectedView();
    // (320 − 180) / 2 = 70 and (180 − 120) / 2 = 30, so the panel is centred in the 320 × 180
    // picture.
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
    // Only the step after the release is captured, and its output holds the whole change of page.
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    // The old root, panel and three buttons live until the click's delivery is over.
    EXPECT_EQ(
        "x\nadding subscription\nend of mainmenu page rip!\nremoving subscription\n"
        "resetting root..\ny\nsig!\nsig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.OnStepPhysicsTime(); }));
    // Id 0 is the main menu and 1 the Settings page, and the game state stays the main menu's.
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
    EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());
}

TEST(MainMenuPage, StartStopsTheMenuBeforeTheMinigameStarts) {
    PendraTestGame game;
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    game.ReleaseKey(SDLK_RETURN);
    const std::string printed = PrintedBy([&] { game.OnStepPhysicsTime(); });
    // A result of 0 from find means the output starts with this text; there is no adding
    // subscription line because no page follows.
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
    // Up from the first button wraps to the last one, which exits; PollEvents reports whether a
    // quit was asked, so it stays false until Return.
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

TEST(MainMenuPage, EscapeDoesNothing) {
    PendraTestGame game;
    const auto page = game.GetGui()->GetActivePage();
    EXPECT_EQ("", PrintedBy([&] { game.TapKey(SDLK_ESCAPE); }));
    EXPECT_EQ(page, game.GetGui()->GetActivePage());
    EXPECT_FALSE(game.PollEvents());
}

// Window pixel of button slot index on the 640 × 360 window (two per internal pixel).
int ButtonWindowY(int index) {
    // The panel top is 30, then the slot's y, then 8 rows down to the middle of the 17-row button,
    // all doubled: index 1 gives 2 × (30 + 20 + 8) = 116.
    return 2 * (30 + ButtonPosition(index).y + 8);
}

TEST(MainMenuPage, PointerOverAButtonFocusesItAndElsewhereChangesNothing) {
    PendraTestGame game;
    const struct {
        int x, y;
        int focussedIndex;
    } moves[] = {
        {320, ButtonWindowY(2), 2},
        {320, 2 * 31, 2},  // the panel's margin above the first button
        {10, 10, 2},       // outside the panel
        {320, ButtonWindowY(1), 1},
        {2 * 71, ButtonWindowY(0), 1},  // the panel's left margin
        {2 * 72, ButtonWindowY(0), 0},  // the button's left edge
    };
    // A pointer over no button keeps the previous focus, so each move's expectation depends on the
    // move before it.
    for (const auto& move : moves) {
        game.MovePointer(move.x, move.y);
        EXPECT_EQ(ButtonPosition(move.focussedIndex), game.GetFocussedView()->GetPosition())
            << move.x << ", " << move.y;
    }
}

TEST(MainMenuPage, ClickOnSettingsOpensItAsTheKeyboardDoes) {
    PendraTestGame game;
    EXPECT_EQ(
        "x\nadding subscription\nend of mainmenu page rip!\nremoving subscription\n"
        "resetting root..\ny\nsig!\nsig!\nsig!\nsig!\nsig!\n",
        PrintedBy([&] { game.ClickPointer(320, ButtonWindowY(1)); }));
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
    // A click beside the buttons presses nothing.
    const auto page = game.GetGui()->GetActivePage();
    // Window point 10, 10 lies outside the panel, so this click prints nothing and keeps the
    // Settings page.
    EXPECT_EQ("", PrintedBy([&] { game.ClickPointer(10, 10); }));
    EXPECT_EQ(page, game.GetGui()->GetActivePage());
}

TEST(MainMenuPage, HeldLeftButtonKeepsTheFocusOnThePressedButton) {
    PendraTestGame game;
    PushSDLEvent(MakeLeftMouseButtonEvent(SDL_MOUSEBUTTONDOWN, 320, ButtonWindowY(2)));
    game.PollAndStep();
    // No release is sent, so the button pressed at slot 2 keeps both the focus and its pressed
    // state while the pointer passes over slot 0.
    game.MovePointer(320, ButtonWindowY(0));
    const auto pressed = std::dynamic_pointer_cast<lumo::gui::Button>(game.GetFocussedView());
    ASSERT_NE(nullptr, pressed);
    EXPECT_EQ(ButtonPosition(2), pressed->GetPosition());
    EXPECT_EQ(lumo::gui::BUTTON_PRESSED, pressed->GetActivityState());
}

}  // namespace

// The title is drawn in the band above the panel; the panel and its buttons stay where they were.
TEST(MainMenuPage, ShowsTheGamesNameAboveThePanel) {
    PendraTestGame game;
    auto page = std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Pendra", page->GetTitle().GetText());
    SDL_Renderer* renderer = game.GetSDLRenderer();
    // The black clear comes first, so only pixels drawn by the step can count as lit.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    game.OnStepGraphicsTime();
    // Two window pixels per internal pixel: the band is the 60 rows above the panel.
    std::vector<uint8_t> band(640 * 60 * 3);
    const SDL_Rect above{0, 0, 640, 60};
    // The pitch is 640 × 3 bytes, one RGB24 row of the band.
    SDL_RenderReadPixels(renderer, &above, SDL_PIXELFORMAT_RGB24, band.data(), 640 * 3);
    int lit = 0;
    for (size_t k = 0; k < band.size(); k += 3) {
        // Byte 2 of each RGB24 pixel is blue; a pixel counts as lit when that byte exceeds 200.
        lit += band[k + 2] > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
    // Drawing the title moves nothing: the panel keeps its centred rectangle.
    EXPECT_EQ(lumo::SignedRectangle(70, 30, 180, 120),
              page->GetRoot()->GetSelectedView()->GetRectangle());
}
