/*
 * Checks the application object with a test game. It covers the window, fonts, key watchlist and
 * written configuration at start, and the colours of the Gui style. It also covers the states the
 * game moves between, and how transitions and the stop signal apply at the end of a physics step.
 * The rest checks pausing on focus loss, drawing, when frames are due, teardown order, controller
 * selection and round counting. Most tests drive the game by tapping keys and stepping physics
 * time directly, then read back the Gui's active page, its page path ids and the focussed view's
 * position.
 */
#include "pendragame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/pendratestgame.h"
#include "common/stdoutcapture.h"
#include "common/virtualcontroller.h"
#include "lumo/gui/shadedrectanglerenderer.h"
#include "lumo/gui/testpixels.h"
#include "lumo/gui/widgets/button.h"
#include "menus/mainmenupage.h"
#include "menus/skirmoingamemenupage.h"
#include "minigame_skirmo/skirmo.h"
#include "world/components.h"
#include "world/entity.h"

namespace {

using Ids = std::vector<unsigned int>;

// Reads the configuration the game writes to the working folder; a missing file gives an empty
// text.
std::string ReadConfig() {
    std::ifstream file("pendra.config");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Converts each channel through ToColorByte, so colours compare as the byte triples in the table.
std::string Bytes(const std::array<float, 3>& color) {
    std::ostringstream text;
    text << int(lumo::gui::ToColorByte(color[0])) << ", " << int(lumo::gui::ToColorByte(color[1]))
         << ", " << int(lumo::gui::ToColorByte(color[2]));
    return text.str();
}

lumo::gui::e_ButtonActivityState FocussedButtonState(const PendraTestGame& game) {
    // Casts the focussed view to a button to read its activity state.
    return std::dynamic_pointer_cast<lumo::gui::Button>(game.GetFocussedView())->GetActivityState();
}

TEST(PendraGame, StartsWithItsResolutionFontsKeysAndConfiguration) {
    // Stdout is captured over the game's whole lifetime, so the check below also covers what its
    // destructor prints.
    testing::internal::CaptureStdout();
    {
        PendraTestGame game;
        EXPECT_STREQ("Pendra!", SDL_GetWindowTitle(game.GetSDLWindow()));
        // The internal 320 × 180 picture drawn at 2 context pixels per internal pixel fills the
        // 640 × 360 viewport.
        EXPECT_EQ(lumo::SignedCoordinate(320, 180), game.GetInternalSize());
        EXPECT_EQ(lumo::Rectangle(0, 0, 640, 360), game.GetMainViewport());
        EXPECT_EQ(2u, game.GetContextPixelsPerInternalPixel());
        for (int id : {1, 2, 3}) {
            EXPECT_NE(nullptr, game.GetFont(id)) << id;
        }
        EXPECT_EQ(8, TTF_FontHeight(game.GetFont(2)));
        EXPECT_EQ(33u, game.GetKeyInput().watchlist.size());
        // Starting writes the resolution keys to pendra.config in sorted order.
        EXPECT_EQ(
            "\"graphics_resolution_custom_height\" \"360\"\n"
            "\"graphics_resolution_custom_width\" \"640\"\n"
            "\"graphics_resolution_fullscreendisplay\" \"-1\"\n",
            ReadConfig());
    }
    // The application removes its fonts before the engine checks for leftovers.
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("warning"));
}

TEST(PendraGame, StartsOnTheMainMenu) {
    PendraTestGame game;
    EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());
    EXPECT_EQ(nullptr, game.GetSkirmo());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()));
    // The page path holds only id 0, the main menu.
    EXPECT_EQ(Ids({0}), game.GetPagePathIds());
}

TEST(PendraGame, StyleHoldsTheApplicationColours) {
    PendraTestGame game;
    const lumo::gui::GuiStyle& style = game.GetGui()->GetStyle();
    const struct {
        const char* name;
        std::array<float, 3> color;
        const char* bytes;
    } cases[] = {
        {"panel fill", style.panelColors.fillColor, "51, 63, 76"},
        {"panel light edge", style.panelColors.lightEdgeColor, "127, 140, 153"},
        {"panel dark edge", style.panelColors.darkEdgeColor, "25, 30, 35"},
        {"idle fill", style.buttonIdleColors.fillColor, "102, 114, 127"},
        {"idle light edge", style.buttonIdleColors.lightEdgeColor, "178, 191, 204"},
        {"idle dark edge", style.buttonIdleColors.darkEdgeColor, "38, 45, 53"},
        {"focussed fill", style.buttonFocussedColors.fillColor, "102, 153, 204"},
        {"focussed light edge", style.buttonFocussedColors.lightEdgeColor, "178, 229, 255"},
        {"focussed dark edge", style.buttonFocussedColors.darkEdgeColor, "178, 229, 255"},
        {"pressed fill", style.buttonPressedColors.fillColor, "204, 229, 255"},
        {"pressed dark edge", style.buttonPressedColors.darkEdgeColor, "178, 229, 255"},
        {"text", style.textColor, "229, 229, 255"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.bytes, Bytes(testCase.color)) << testCase.name;
    }
    EXPECT_EQ(2, style.margin);
    EXPECT_EQ(1, style.spacing);
}

TEST(PendraGame, StatesFollowStartAndStop) {
    PendraTestGame game;
    // Stopping from the main menu leaves no state.
    game.StopCurrentState();
    EXPECT_EQ(STATE_NONE, game.GetCurrentState());

    game.StartSkirmo();
    EXPECT_EQ(STATE_SKIRMO, game.GetCurrentState());
    EXPECT_NE(nullptr, game.GetSkirmo());
    game.StopCurrentState();
    EXPECT_EQ(STATE_NONE, game.GetCurrentState());
    EXPECT_EQ(nullptr, game.GetSkirmo());
    // Nothing runs: the steps and frames only drive an empty Gui.
    game.OnStepPhysicsTime();
    game.OnStepGraphicsTime();

    game.StartMainMenu();
    EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()));
}

// The minigame raises the signal from its own code; the application stops it at the end of the
// next physics step.
TEST(PendraGame, StopSignalReturnsToTheMainMenu) {
    for (bool paused : {false, true}) {
        PendraTestGame game;
        // Return on the main menu starts the minigame; in the loop's second round Escape then
        // pauses it.
        game.TapKey(SDLK_RETURN);
        if (paused) {
            game.TapKey(SDLK_ESCAPE);
        }
        ASSERT_EQ(STATE_SKIRMO, game.GetCurrentState());
        game.GetSkirmo()->StopSkirmo();
        // The stop raised by the minigame takes effect within this one step, paused or not.
        game.OnStepPhysicsTime();
        EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState()) << paused;
        EXPECT_EQ(nullptr, game.GetSkirmo()) << paused;
        EXPECT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()))
            << paused;
        // Focus lands on the first button at the panel margin (2, 2).
        EXPECT_EQ(lumo::SignedCoordinate(2, 2), game.GetFocussedView()->GetPosition()) << paused;
        // One more step and frame run on the restored menu.
        game.OnStepPhysicsTime();
        game.OnStepGraphicsTime();
    }
}

// A transition waits for the end of the step; of two asked for in one step the first is applied,
// and one that does not fit what is shown changes nothing.
TEST(PendraGame, TransitionsApplyAtTheEndOfTheStepFirstRequestWins) {
    PendraTestGame game;
    // The second request of the same step is dropped.
    game.RequestTransition(TRANSITION_OPEN_SETTINGS);
    game.RequestTransition(TRANSITION_START_SKIRMO);
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<MainMenuPage>(game.GetGui()->GetActivePage()));
    game.OnStepPhysicsTime();
    // Path 0, 1: the settings page over the main menu.
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
    EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState());

    const auto settings = game.GetGui()->GetActivePage();
    // Each of these is unfitting on the settings page, opening settings again included.
    for (e_PendraTransition unfitting : {TRANSITION_START_SKIRMO, TRANSITION_OPEN_SETTINGS,
                                         TRANSITION_RESUME, TRANSITION_EXIT_TO_MAIN_MENU}) {
        game.RequestTransition(unfitting);
        game.OnStepPhysicsTime();
        EXPECT_EQ(settings, game.GetGui()->GetActivePage()) << unfitting;
        EXPECT_EQ(STATE_MAINMENU, game.GetCurrentState()) << unfitting;
    }
}

// Escape and Return pressed in the same step: the minigame pauses and opens its menu first, so
// the Gui hands the confirm press of that step to the new menu.
TEST(PendraGame, MinigameStepsBeforeTheGuiTakesTheInput) {
    PendraTestGame game;
    game.TapKey(SDLK_RETURN);
    // Both keys are held in one step. The pause menu exists before the Gui reads Return, so its
    // focussed button shows pressed.
    game.PressKey(SDLK_ESCAPE);
    game.PressKey(SDLK_RETURN);
    game.OnStepPhysicsTime();
    ASSERT_NE(nullptr,
              std::dynamic_pointer_cast<SkirmoIngameMenuPage>(game.GetGui()->GetActivePage()));
    EXPECT_EQ(lumo::gui::BUTTON_PRESSED, FocussedButtonState(game));
}

// The window losing the focus while the minigame runs pauses it as Escape does, with the same
// lines, unless the setting is off; on a menu or paused it changes nothing.
TEST(PendraGame, FocusLossPausesTheMinigameAsEscapeDoes) {
    std::string escapeLines;
    {
        PendraTestGame game;
        game.TapKey(SDLK_RETURN);
        game.PressKey(SDLK_ESCAPE);
        // The lines printed by an Escape pause are the reference the focus-loss pause must repeat.
        escapeLines = PrintedBy([&] { game.OnStepPhysicsTime(); });
    }
    ASSERT_NE("", escapeLines);
    const struct {
        const char* config;
        bool startArena;
        bool pausedBefore;
        bool paused;
    } cases[] = {
        {"", true, false, true},
        {"\"gameplay_pausewhenunfocused\" \"1\"\n", true, false, true},
        {"\"gameplay_pausewhenunfocused\" \"0\"\n", true, false, false},
        {"", true, true, true},
        {"", false, false, false},
    };
    // By default or with 1 the arena pauses, and with 0 it does not. An already paused arena stays
    // paused without new lines, and on the main menu nothing happens.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.config) + (c.startArena ? " arena" : " menu") +
                     (c.pausedBefore ? " paused" : ""));
        PendraTestGame game(c.config);
        if (c.startArena) {
            game.TapKey(SDLK_RETURN);
        }
        if (c.pausedBefore) {
            game.TapKey(SDLK_ESCAPE);
        }
        const auto pageBefore = game.GetGui()->GetActivePage();
        SDL_Event focusLost;
        SDL_zero(focusLost);
        focusLost.type = SDL_WINDOWEVENT;
        focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        // The focus-lost window event is queued and handled by PollEvents, not by a physics step.
        PushSDLEvent(focusLost);
        const std::string printed = PrintedBy([&] { game.PollEvents(); });
        // No minigame counts as not paused.
        EXPECT_EQ(c.paused, game.GetSkirmo() != nullptr && game.GetSkirmo()->IsPaused());
        if (c.paused && !c.pausedBefore) {
            EXPECT_EQ(escapeLines, printed);
            EXPECT_NE(nullptr, std::dynamic_pointer_cast<SkirmoIngameMenuPage>(
                                   game.GetGui()->GetActivePage()));
        } else {
            EXPECT_EQ("", printed);
            EXPECT_EQ(pageBefore, game.GetGui()->GetActivePage());
        }
    }
}

TEST(PendraGame, GuiIsDrawnOverTheMinigame) {
    PendraTestGame game;
    game.TapKey(SDLK_RETURN);
    game.TapKey(SDLK_ESCAPE);
    SDL_Renderer* renderer = game.GetSDLRenderer();
    ClearToBlack(renderer);
    // After one frame the pause panel covers internal (160, 130), read at twice that in renderer
    // pixels, in the panel fill from the style test.
    game.OnStepGraphicsTime();
    // Inside the panel, below its buttons, at twice the internal position.
    EXPECT_EQ((Rgba{51, 63, 76, 255}), ReadRendererPixel(renderer, 2 * 160, 2 * 130));
    // Beside the panel the lit arena shows.
    EXPECT_NE((Rgba{0, 0, 0, 255}), ReadRendererPixel(renderer, 2 * 20, 2 * 90));
}

// Only the arena in play moves by itself; the menus and the paused arena change through events.
TEST(PendraGame, OnlyTheArenaInPlayAnimates) {
    PendraTestGame game;
    EXPECT_FALSE(game.IsAnimating());
    // Down then Return opens Settings; Escape comes back and Return starts the minigame.
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_RETURN);
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
    EXPECT_FALSE(game.IsAnimating());
    game.TapKey(SDLK_ESCAPE);
    game.TapKey(SDLK_RETURN);
    ASSERT_EQ(STATE_SKIRMO, game.GetCurrentState());
    EXPECT_TRUE(game.IsAnimating());
    // Pausing stops the animation; Return on the pause menu brings it back.
    game.TapKey(SDLK_ESCAPE);
    EXPECT_FALSE(game.IsAnimating());
    game.TapKey(SDLK_RETURN);
    EXPECT_TRUE(game.IsAnimating());
}

// An untouched menu or pause screen asks for no frame, however long it stands; a page that
// appears without input, as when the minigame ends by itself, asks for one.
TEST(PendraGame, IdleScreensAskForNoFrameAndAPageChangeForOne) {
    PendraTestGame game;
    // Presenting clears the due frame, so 500 idle steps show that none is asked for.
    game.PresentFrame();
    for (int step = 0; step < 500; ++step) {
        game.RunPhysicsStep();
        ASSERT_FALSE(game.IsFrameDue()) << step;
    }
    game.TapKey(SDLK_RETURN);
    game.TapKey(SDLK_ESCAPE);
    game.PresentFrame();
    for (int step = 0; step < 500; ++step) {
        game.RunPhysicsStep();
        ASSERT_FALSE(game.IsFrameDue()) << step;
    }
    // The minigame stops without input, and the main menu that replaces it asks for a frame.
    game.GetSkirmo()->StopSkirmo();
    game.OnStepPhysicsTime();
    ASSERT_EQ(STATE_MAINMENU, game.GetCurrentState());
    EXPECT_TRUE(game.IsFrameDue());
}

TEST(PendraGame, DeletesTheMinigameBeforeTheGui) {
    auto game = std::make_unique<PendraTestGame>();
    game->TapKey(SDLK_RETURN);
    game->TapKey(SDLK_ESCAPE);
    // Deleting the game prints the minigame's texture release before the ingame page's line, which
    // shows the order.
    const std::string printed = PrintedBy([&] { game.reset(); });
    const size_t minigameGone = printed.find("erasing texture: res/skirmo/floor.png");
    const size_t menuGone = printed.find("end of ingame page rip!");
    ASSERT_NE(std::string::npos, minigameGone) << printed;
    ASSERT_NE(std::string::npos, menuGone) << printed;
    EXPECT_LT(minigameGone, menuGone);
}

TEST(PendraGame, SelectedControllerMustNameAControllerSlot) {
    const struct {
        int configured;
        unsigned int slots;
        unsigned int player;
    } cases[] = {
        {0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 1}, {2, 1, 0}, {2, 2, 2}, {-1, 2, 0},
    };
    // A configured value from 1 to the slot count is kept and anything else gives 0. For example,
    // 2 with 1 slot gives 0 and -1 with 2 slots gives 0; the next test shows 0 leaving player 0 on
    // the keyboard.
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.player, GetSelectedControllerPlayer(testCase.configured, testCase.slots))
            << testCase.configured << " of " << testCase.slots;
    }
}

class PendraGameControllerTest : public testing::Test {
protected:
    // Lets the virtual controller's events reach the game although its window never has focus.
    PendraGameControllerTest() { setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); }
};

TEST_F(PendraGameControllerTest, ConfiguredControllerThatIsMissingLeavesTheKeyboard) {
    PendraTestGame game("\"input_player0_selectedcontroller\" \"2\"\n");
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    ASSERT_EQ(1u, game.GetNumJoyControllers());
    // Slot 2 is configured but only one controller is plugged in, so player 0 keeps keyboard
    // input.
    EXPECT_TRUE(game.GetPlayer0Input().isKeyInput);
    game.TapKey(SDLK_DOWN);
    // Down moves focus from the first button at (2, 2) to the second at (2, 20).
    EXPECT_EQ(lumo::SignedCoordinate(2, 20), game.GetFocussedView()->GetPosition());
    // Detached and polled so the game sees the controller leave before it is destroyed.
    SDL_JoystickDetachVirtual(deviceIndex);
    game.PollEvents();
}

TEST_F(PendraGameControllerTest, ConfiguredControllerAndKeyboardBothDriveTheMenu) {
    PendraTestGame game("\"input_player0_selectedcontroller\" \"1\"\n");
    // Until the controller is plugged in, the keyboard alone.
    EXPECT_TRUE(game.GetPlayer0Input().isKeyInput);
    game.TapKey(SDLK_DOWN);
    EXPECT_EQ(lumo::SignedCoordinate(2, 20), game.GetFocussedView()->GetPosition());

    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    SDL_Joystick* pad = VirtualJoystickAt(deviceIndex);
    ASSERT_NE(nullptr, pad);
    // Full down, then back to centre over two steps, moves focus one button, from 20 to 38.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    game.PollEvents();
    game.OnStepPhysicsTime();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    game.PollEvents();
    game.OnStepPhysicsTime();
    EXPECT_EQ(lumo::SignedCoordinate(2, 38), game.GetFocussedView()->GetPosition());

    game.TapKey(SDLK_UP);
    EXPECT_EQ(lumo::SignedCoordinate(2, 20), game.GetFocussedView()->GetPosition());

    // Button A clicks "Settings".
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    game.PollEvents();
    game.OnStepPhysicsTime();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    game.PollEvents();
    game.OnStepPhysicsTime();
    // The settings page now sits over the main menu.
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());

    // Unplugged, its slot stays empty and the keyboard goes on alone.
    SDL_JoystickDetachVirtual(deviceIndex);
    game.PollEvents();
    game.TapKey(SDLK_UP);
    // After unplugging, the keyboard alone moves focus on the settings page, up to the button at
    // (2, 92).
    EXPECT_EQ(lumo::SignedCoordinate(2, 92), game.GetFocussedView()->GetPosition());
    game.TapKey(SDLK_RETURN);
    // Return on that button goes back to the main menu.
    EXPECT_EQ(Ids({0}), game.GetPagePathIds());
}

}  // namespace

namespace {

// The minigame reports each ending; the application counts it and prints one line.
TEST(PendraGame, RoundEndingsAreCountedAndPrinted) {
    PendraTestGame game;
    game.TapKey(SDLK_RETURN);
    SkirmoCharacter* attacker = game.GetSkirmo()->GetCharacters(TEAM_ATTACKER).at(0);
    // The position is set directly, and the next step ends the round it falls in.
    auto* place = attacker->GetEntity()->GetComponentIfExists<PositionComponent>();
    const struct {
        lumo::Vector2 position;
        const char* printed;
    } cases[] = {
        {lumo::Vector2(0.7499f, 0.0f), "round won (won 1, lost 0)\n"},
        {lumo::Vector2(0.0f, -16.001f), "round lost (won 1, lost 1)\n"},
        {lumo::Vector2(-16.001f, 0.0f), "round lost (won 1, lost 2)\n"},
    };
    for (const auto& c : cases) {
        place->position = c.position;
        // Each step ends one round, and the counts carry from round to round, so the lines show
        // running totals.
        EXPECT_EQ(c.printed, PrintedBy([&] { game.OnStepPhysicsTime(); })) << c.position;
    }
    EXPECT_EQ(1u, game.GetRoundsWon());
    EXPECT_EQ(2u, game.GetRoundsLost());
}

}  // namespace
