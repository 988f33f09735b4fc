/*
 * Opens each settings sub-page from the Settings page and checks its place on the page path and
 * its ways back: the Back button, Escape and a controller's B. It also checks that rows change a
 * setting, apply it and write it to pendra.config at once. OpenSubPage takes the keyboard route
 * through the main menu and Settings. Some tests attach an SDL virtual controller, set the hint
 * that lets its events arrive without window focus, and detach it before the game ends. Every row
 * case starts a new game, so each saved line is absent before its key.
 */
#include "menus/settingssubpage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/pendratestgame.h"
#include "common/stdoutcapture.h"
#include "common/virtualcontroller.h"
#include "lumo/gui/widgets/settingrow.h"
#include "menus/pagefactory.h"
#include "menus/settingspage.h"

namespace {

using Ids = std::vector<unsigned int>;

// Returns the whole config file, so a test can search it for saved lines.
std::string ReadConfig() {
    std::ifstream file("pendra.config");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The Settings page's buttons after "Testing 1 2 3", in order.
const unsigned int _SUB_PAGES[] = {PAGE_SETTINGS_DISPLAY, PAGE_SETTINGS_SOUND,
                                   PAGE_SETTINGS_CONTROLS, PAGE_SETTINGS_GAMEPLAY};

class SettingsSubPageTest : public testing::Test {
protected:
    // Opens the Settings page, then the sub-page of the Settings page's button at position
    // button (1 for "Display" … 4 for "Gameplay").
    void OpenSubPage(PendraTestGame& game, int button) {
        game.TapKey(SDLK_DOWN);
        game.TapKey(SDLK_RETURN);
        // Settings focusses Testing 1 2 3 first, so button Downs reach the wanted sub-page's
        // button.
        for (int i = 0; i < button; ++i) {
            game.TapKey(SDLK_DOWN);
        }
        game.TapKey(SDLK_RETURN);
    }

    std::shared_ptr<lumo::gui::SettingRow> FocussedRow(PendraTestGame& game) {
        return std::dynamic_pointer_cast<lumo::gui::SettingRow>(game.GetFocussedView());
    }
};

TEST_F(SettingsSubPageTest, EachOpensOnThePathAndEndsWithBack) {
    for (int button = 1; button <= 4; ++button) {
        PendraTestGame game;
        OpenSubPage(game, button);
        // button counts from 1, the table from 0.
        const unsigned int id = _SUB_PAGES[button - 1];
        SCOPED_TRACE(id);
        EXPECT_EQ(Ids({0, 1, id}), game.GetPagePathIds());
        auto page = std::dynamic_pointer_cast<SettingsSubPage>(game.GetGui()->GetActivePage());
        ASSERT_NE(nullptr, page);
        // The panel fits the 320 × 180 picture.
        const lumo::SignedRectangle panel = page->GetRoot()->GetSelectedView()->GetRectangle();
        EXPECT_GE(panel.position.y, 0);
        EXPECT_LE(panel.position.y + panel.size.y, 180);
        // Up from the first item wraps to the last, which is a text button and not a setting row.
        game.TapKey(SDLK_UP);
        auto back = std::dynamic_pointer_cast<lumo::gui::TextButton>(game.GetFocussedView());
        ASSERT_NE(nullptr, back) << "the last item is a button";
        EXPECT_EQ(nullptr, FocussedRow(game));
        game.TapKey(SDLK_RETURN);
        EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
        EXPECT_NE(nullptr, std::dynamic_pointer_cast<SettingsPage>(game.GetGui()->GetActivePage()));
    }
}

TEST_F(SettingsSubPageTest, EscapeAndTheControllersBReturnToSettings) {
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    // The config selects controller 1 for the menus, so its B button is read as going back.
    PendraTestGame game("\"input_player0_selectedcontroller\" \"1\"\n");
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    // One poll lets the game see the attached device before the pad is looked up.
    game.PollEvents();
    SDL_Joystick* pad = VirtualJoystickAt(deviceIndex);

    OpenSubPage(game, 2);
    game.TapKey(SDLK_ESCAPE);
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());

    // Back on Settings, the focus is on the first button again, so two Downs reach Sound.
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_RETURN);
    EXPECT_EQ(Ids({0, 1, PAGE_SETTINGS_SOUND}), game.GetPagePathIds());
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    game.PollAndStep();
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    game.PollAndStep();
    EXPECT_EQ(Ids({0, 1}), game.GetPagePathIds());
    SDL_JoystickDetachVirtual(deviceIndex);
    game.PollEvents();
}

// A row's change is applied and in the file at once, with the key's own format.
TEST_F(SettingsSubPageTest, RowsChangeTheirSettingAndSaveItAtOnce) {
    // Volume starts at 80 in a new game and moves in steps of 10, as Right and Left show.
    const struct {
        int button;  // on the Settings page
        int row;     // on the sub-page, from 0
        SDL_Keycode key;
        const char* label;
        const char* shown;
        const char* line;  // in the file afterwards
    } cases[] = {
        {1, 2, SDLK_LEFT, "Vsync", "Off", "\"graphics_vsync\" \"0\"\n"},
        {1, 3, SDLK_RIGHT, "Arena", "Pixel-perfect", "\"graphics_pixelperfect\" \"1\"\n"},
        {1, 3, SDLK_RETURN, "Arena", "Pixel-perfect", "\"graphics_pixelperfect\" \"1\"\n"},
        {2, 0, SDLK_RIGHT, "Volume", "90%", "\"audio_volume\" \"90\"\n"},
        {2, 0, SDLK_LEFT, "Volume", "70%", "\"audio_volume\" \"70\"\n"},
        {3, 1, SDLK_LEFT, "Rumble", "Off", "\"input_player0_rumble\" \"0\"\n"},
        {4, 0, SDLK_RETURN, "Pause when unfocused", "Off",
         "\"gameplay_pausewhenunfocused\" \"0\"\n"},
        {4, 1, SDLK_LEFT, "Key hints", "Off", "\"gameplay_keyhints\" \"0\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PendraTestGame game;
        OpenSubPage(game, c.button);
        for (int i = 0; i < c.row; ++i) {
            game.TapKey(SDLK_DOWN);
        }
        ASSERT_NE(nullptr, FocussedRow(game));
        EXPECT_EQ(c.label, FocussedRow(game)->GetLabel());
        // Absent before the key and present after, so the line was written by this change and not
        // at start.
        EXPECT_EQ(std::string::npos, ReadConfig().find(c.line));
        game.TapKey(c.key);
        EXPECT_EQ(c.shown, FocussedRow(game)->GetValueText());
        EXPECT_NE(std::string::npos, ReadConfig().find(c.line)) << ReadConfig();
    }
}

TEST_F(SettingsSubPageTest, VolumeAndVsyncApplyAtOnce) {
    PendraTestGame game;
    OpenSubPage(game, 2);
    game.TapKey(SDLK_LEFT);
    EXPECT_EQ(70, game.GetAudio()->GetVolume());
    game.TapKey(SDLK_ESCAPE);
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_RETURN);
    // The return to Settings left the focus on its first button, so one Down opens Display and two
    // more reach Vsync.
    ASSERT_EQ(Ids({0, 1, PAGE_SETTINGS_DISPLAY}), game.GetPagePathIds());
    game.TapKey(SDLK_DOWN);
    game.TapKey(SDLK_DOWN);
    // The test game starts without vsync; the row turns it on and off again.
    for (const SDL_Keycode key : {SDLK_RIGHT, SDLK_LEFT, SDLK_RIGHT}) {
        // Tapping the opposite key first means the checked key always moves the row from the other
        // value, whatever it showed before.
        game.TapKey(key == SDLK_RIGHT ? SDLK_LEFT : SDLK_RIGHT);
        game.TapKey(key);
        SDL_RendererInfo info;
        ASSERT_EQ(0, SDL_GetRendererInfo(game.GetSDLRenderer(), &info));
        // The flag is read from the renderer in use, so it shows that the change was applied and
        // not only saved.
        EXPECT_EQ(key == SDLK_RIGHT, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0) << key;
    }
}

TEST_F(SettingsSubPageTest, WindowSizeRowMakesAWindowOfThatSize) {
    // The game starts fullscreen on display 0; after the change the file holds -1 for that key.
    PendraTestGame game("\"graphics_resolution_fullscreendisplay\" \"0\"\n");
    ASSERT_TRUE(game.IsFullscreen());
    OpenSubPage(game, 1);
    EXPECT_EQ("Fullscreen", FocussedRow(game)->GetValueText());
    auto mode = FocussedRow(game);
    game.TapKey(SDLK_DOWN);
    EXPECT_EQ("Window size", FocussedRow(game)->GetLabel());
    EXPECT_EQ("640 x 360", FocussedRow(game)->GetValueText());
    // 640 × 360 and 960 × 540 are twice and three times the 320 × 180 picture; Right picks the
    // next size and leaves fullscreen, which the mode row, kept in mode, shows at once.
    game.TapKey(SDLK_RIGHT);
    EXPECT_EQ("960 x 540", FocussedRow(game)->GetValueText());
    EXPECT_FALSE(game.IsFullscreen());
    EXPECT_EQ("Window", mode->GetValueText());
    EXPECT_NE(std::string::npos,
              ReadConfig().find("\"graphics_resolution_custom_width\" \"960\"\n"));
    EXPECT_NE(std::string::npos,
              ReadConfig().find("\"graphics_resolution_fullscreendisplay\" \"-1\"\n"));
}

TEST_F(SettingsSubPageTest, MenusRowOffersTheKeyboardAndEachController) {
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    PendraTestGame game;
    const int deviceIndex = AttachVirtualController();
    ASSERT_GE(deviceIndex, 0) << SDL_GetError();
    game.PollEvents();
    OpenSubPage(game, 3);
    EXPECT_EQ("Menus", FocussedRow(game)->GetLabel());
    EXPECT_EQ("Keyboard", FocussedRow(game)->GetValueText());
    game.TapKey(SDLK_RIGHT);
    EXPECT_EQ("Controller 1", FocussedRow(game)->GetValueText());
    EXPECT_EQ(1, game.GetSelectedController());
    EXPECT_NE(std::string::npos, ReadConfig().find("\"input_player0_selectedcontroller\" \"1\"\n"));
    // Right at the last controller keeps it, so the list does not wrap.
    game.TapKey(SDLK_RIGHT);
    EXPECT_EQ("Controller 1", FocussedRow(game)->GetValueText()) << "the last one";
    // Detaching and polling lets the game see the removal before it is destroyed.
    SDL_JoystickDetachVirtual(deviceIndex);
    game.PollEvents();
}

}  // namespace
