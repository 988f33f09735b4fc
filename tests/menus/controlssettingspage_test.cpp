#include "menus/controlssettingspage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/pendratestgame.h"
#include "common/virtualcontroller.h"
#include "lumo/gui/widgets/settingrow.h"
#include "lumo/gui/widgets/textbutton.h"
#include "pendragame.h"
#include "menus/pagefactory.h"

namespace {

std::string ReadConfig() {
    std::ifstream file("pendra.config");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ControlsSettingsPageTest : public testing::Test {
protected:
    // Main menu, "Settings", "Controls": the page with its first row focussed.
    void OpenControls(PendraTestGame& game) {
        game.TapKey(SDLK_DOWN);
        game.TapKey(SDLK_RETURN);
        for (int i = 0; i < 3; ++i) {
            game.TapKey(SDLK_DOWN);
        }
        game.TapKey(SDLK_RETURN);
        ASSERT_NE(nullptr, std::dynamic_pointer_cast<ControlsSettingsPage>(
                               game.GetGui()->GetActivePage()));
    }

    std::shared_ptr<lumo::gui::SettingRow> FocussedRow(PendraTestGame& game) {
        return std::dynamic_pointer_cast<lumo::gui::SettingRow>(game.GetFocussedView());
    }

    // The focussed row's value; Down after each, so that the next row is focussed.
    std::vector<std::string> ReadRows(PendraTestGame& game, int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            shown.push_back(FocussedRow(game)->GetLabel() + " " +
                            FocussedRow(game)->GetValueText());
            game.TapKey(SDLK_DOWN);
        }
        return shown;
    }

    // A key pressed and released through the event poll, a physics step each.
    void PressAndRelease(PendraTestGame& game, SDL_Keycode key) {
        PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, key));
        game.PollAndStep();
        PushSDLEvent(MakeKeyEvent(SDL_KEYUP, key));
        game.PollAndStep();
    }
};

TEST_F(ControlsSettingsPageTest, RowsInTheirOrderThenResetAndBack) {
    PendraTestGame game;
    OpenControls(game);
    EXPECT_EQ((std::vector<std::string>{"Dash S", "Pause Esc", "Walk up Up", "Walk down Down",
                                        "Walk left Left", "Walk right Right", "Pad dash A",
                                        "Pad pause Start", "Menus Keyboard", "Rumble On"}),
              ReadRows(game, 10));
    // "Reset to defaults" and "Back" are buttons; after them the focus wraps to "Dash".
    for (int button = 0; button < 2; ++button) {
        EXPECT_NE(nullptr, std::dynamic_pointer_cast<lumo::gui::TextButton>(game.GetFocussedView()));
        game.TapKey(SDLK_DOWN);
    }
    EXPECT_EQ("Dash", FocussedRow(game)->GetLabel());
}

// Return on "Dash" waits for a key; d becomes the dash key, in the file at once. Escape cancels
// without leaving the page; a key of another action swaps with it; "Reset to defaults" undoes all.
TEST_F(ControlsSettingsPageTest, ChoosingARowCapturesTheNextKey) {
    PendraTestGame game;
    OpenControls(game);
    game.TapKey(SDLK_RETURN);
    EXPECT_EQ("Press a key", FocussedRow(game)->GetValueText());
    PressAndRelease(game, SDLK_d);
    EXPECT_EQ("D", FocussedRow(game)->GetValueText());
    EXPECT_EQ(SDLK_d, game.GetBindings().GetCode(ACTION_DASH));
    EXPECT_NE(std::string::npos, ReadConfig().find("\"input_key_dash\" \"D\"\n"));

    game.TapKey(SDLK_RETURN);
    PressAndRelease(game, SDLK_ESCAPE);
    EXPECT_EQ("D", FocussedRow(game)->GetValueText());
    EXPECT_NE(nullptr,
              std::dynamic_pointer_cast<ControlsSettingsPage>(game.GetGui()->GetActivePage()));

    // Dash takes Up, which walked up: walking up takes d.
    game.TapKey(SDLK_RETURN);
    PressAndRelease(game, SDLK_UP);
    EXPECT_EQ(SDLK_UP, game.GetBindings().GetCode(ACTION_DASH));
    EXPECT_EQ(SDLK_d, game.GetBindings().GetCode(ACTION_WALK_UP));
    EXPECT_NE(std::string::npos, ReadConfig().find("\"input_key_up\" \"D\"\n"));
    // The arrows still move the focus in the menus.
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_DOWN);
    EXPECT_EQ("Walk up D", FocussedRow(game)->GetLabel() + " " + FocussedRow(game)->GetValueText());

    for (int i = 0; i < 8; ++i) {
        game.TapKey(SDLK_DOWN);
    }
    game.TapKey(SDLK_RETURN);  // "Reset to defaults"
    EXPECT_EQ(SDLK_s, game.GetBindings().GetCode(ACTION_DASH));
    EXPECT_EQ(SDLK_UP, game.GetBindings().GetCode(ACTION_WALK_UP));
    EXPECT_NE(std::string::npos, ReadConfig().find("\"input_key_dash\" \"S\"\n"));
    for (int i = 0; i < 8; ++i) {
        game.TapKey(SDLK_UP);
    }
    EXPECT_EQ("Walk up Up", FocussedRow(game)->GetLabel() + " " + FocussedRow(game)->GetValueText());
}

// Leaving the page while a key is awaited ends the capture.
TEST_F(ControlsSettingsPageTest, LeavingThePageEndsTheCapture) {
    PendraTestGame game;
    OpenControls(game);
    game.TapKey(SDLK_RETURN);
    ASSERT_TRUE(game.GetBindings().IsCapturing());
    game.RequestTransition(TRANSITION_GO_BACK);
    game.OnStepPhysicsTime();
    EXPECT_FALSE(game.GetBindings().IsCapturing());
    EXPECT_EQ(SDLK_s, game.GetBindings().GetCode(ACTION_DASH));
}

// With a controller alone: A on "Pad dash" waits for a button, X becomes the pad's dash, and B
// then leaves the page.
TEST_F(ControlsSettingsPageTest, AControllerRebindsItsDash) {
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    PendraTestGame game;
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    SDL_Joystick* pad = VirtualJoystickAt(deviceIndex);
    ASSERT_NE(nullptr, pad);
    OpenControls(game);
    for (int i = 0; i < 6; ++i) {
        game.TapKey(SDLK_DOWN);
    }
    ASSERT_EQ("Pad dash", FocussedRow(game)->GetLabel());
    const auto tap = [&](SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        game.PollAndStep();
        SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
        game.PollAndStep();
    };
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ("Press a button", FocussedRow(game)->GetValueText());
    tap(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ("X", FocussedRow(game)->GetValueText());
    EXPECT_EQ(SDL_CONTROLLER_BUTTON_X, game.GetBindings().GetCode(ACTION_PAD_DASH));
    EXPECT_NE(std::string::npos, ReadConfig().find("\"input_button_dash\" \"x\"\n"));
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(nullptr,
              std::dynamic_pointer_cast<ControlsSettingsPage>(game.GetGui()->GetActivePage()));
    EXPECT_EQ(std::string::npos, ReadConfig().find("selectedcontroller"));
    SDL_JoystickDetachVirtual(deviceIndex);
    game.PollEvents();
}

}  // namespace
