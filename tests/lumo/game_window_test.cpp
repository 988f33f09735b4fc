/*
 * Checks how lumo::Game sets up its window and maps between its internal picture and the window.
 * The size and fullscreen display come from the configuration. Missing or unusable values fall
 * back to 640 × 360 windowed, and the file is rewritten at start and after each change. The
 * internal resolution sets the window's minimum size, a viewport that keeps its aspect ratio, a
 * whole-number scale, and the margins that the coordinate conversions apply.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/temppictures.h"
#include "common/testgame.h"
#include "lumo/game.h"

namespace {

using lumo::Coordinate;
using lumo::Rectangle;
using lumo::SignedCoordinate;

// Builds the two size lines in the file's format: quoted key, space, quoted value, newline.
std::string ConfigWithSize(const std::string& width, const std::string& height) {
    return "\"graphics_resolution_custom_width\" \"" + width +
           "\"\n\"graphics_resolution_custom_height\" \"" + height + "\"\n";
}

// Reads the size from SDL itself, not from the game's own record of its context size.
Coordinate WindowSize(const lumo::Game& game) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(game.GetSDLWindow(), &width, &height);
    return Coordinate(width, height);
}

TEST(GameWindow, WithoutConfigurationOpensWindowed640x360AndWritesTheFile) {
    TestGame game;
    EXPECT_EQ(Coordinate(640, 360), WindowSize(game));
    EXPECT_EQ(Coordinate(640, 360), game.GetContextSize());
    EXPECT_EQ(SignedCoordinate(640, 360), game.GetInternalSize());
    EXPECT_EQ(Rectangle(0, 0, 640, 360), game.GetMainViewport());
    EXPECT_EQ(0u, SDL_GetWindowFlags(game.GetSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The exact text shows the file's layout: keys in alphabetical order, and -1 as the fullscreen
    // display for a windowed start.
    EXPECT_EQ(
        "\"graphics_resolution_custom_height\" \"360\"\n"
        "\"graphics_resolution_custom_width\" \"640\"\n"
        "\"graphics_resolution_fullscreendisplay\" \"-1\"\n",
        game.ReadConfigFile());
}

TEST(GameWindow, OpensAtTheConfiguredSizeAndDropsComments) {
    TestGame game("# my settings\n" + ConfigWithSize("1000", "600"));
    EXPECT_EQ(Coordinate(1000, 600), WindowSize(game));
    // Comments are not kept when the file is written back.
    EXPECT_EQ(std::string::npos, game.ReadConfigFile().find('#'));
    EXPECT_NE(std::string::npos,
              game.ReadConfigFile().find("\"graphics_resolution_custom_width\" \"1000\"\n"));
}

TEST(GameWindow, UnusableConfiguredSizeFallsBackTo640x360) {
    // Zero, negative, non-numeric and too large values (16385, 99999) must each fall back, and say
    // so on stdout.
    const std::pair<std::string, std::string> sizes[] = {
        {"0", "360"}, {"640", "-5"}, {"wide", "360"}, {"16385", "360"}, {"640", "99999"},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.first + " x " + size.second);
        testing::internal::CaptureStdout();
        {
            TestGame game(ConfigWithSize(size.first, size.second));
            EXPECT_EQ(Coordinate(640, 360), WindowSize(game));
            EXPECT_NE(std::string::npos,
                      game.ReadConfigFile().find("\"graphics_resolution_custom_width\" \"640\"\n"));
        }
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, output.find("is not usable, using 640 x 360\n")) << output;
    }
}

TEST(GameWindow, StoredFullscreenDisplayOpensFullscreen) {
    TestGame game("\"graphics_resolution_fullscreendisplay\" \"0\"\n");
    // A stored display of 0 opens fullscreen desktop and is written back unchanged.
    EXPECT_NE(0u, SDL_GetWindowFlags(game.GetSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_NE(std::string::npos,
              game.ReadConfigFile().find("\"graphics_resolution_fullscreendisplay\" \"0\"\n"));
}

TEST(GameWindow, MissingFullscreenDisplayOpensWindowed) {
    // Both values name no display found, so both open windowed at the default size and rewrite the
    // value to -1.
    for (const char* display : {"7", "-3"}) {
        SCOPED_TRACE(display);
        testing::internal::CaptureStdout();
        {
            TestGame game(std::string("\"graphics_resolution_fullscreendisplay\" \"") + display +
                          "\"\n");
            EXPECT_EQ(0u, SDL_GetWindowFlags(game.GetSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
            EXPECT_EQ(Coordinate(640, 360), WindowSize(game));
            EXPECT_NE(std::string::npos, game.ReadConfigFile().find(
                                             "\"graphics_resolution_fullscreendisplay\" \"-1\"\n"));
        }
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(
                                         std::string("fullscreen display ") + display +
                                         " not found, opening windowed\n"));
    }
}

TEST(GameWindow, SetWindowedCentresOnTheFirstDisplayAndSaves) {
    TestGame game("\"graphics_resolution_fullscreendisplay\" \"0\"\n");
    SDL_Rect bounds;
    ASSERT_EQ(0, SDL_GetDisplayBounds(0, &bounds));
    game.SetWindowed(300, 201);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(game.GetSDLWindow(), &x, &y);
    // Centring puts the window's middle on the display's. Half of 300 is 150, and half of 201
    // rounds down to 100 in integer division.
    EXPECT_EQ(bounds.x + bounds.w / 2 - 150, x);
    EXPECT_EQ(bounds.y + bounds.h / 2 - 100, y);
    EXPECT_EQ(Coordinate(300, 201), WindowSize(game));
    EXPECT_EQ(0u, SDL_GetWindowFlags(game.GetSDLWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    const std::string config = game.ReadConfigFile();
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_fullscreendisplay\" \"-1\"\n"));
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_width\" \"300\"\n"));
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_height\" \"201\"\n"));
}

TEST(GameWindow, FullscreenToggleKeys) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool toggles;
    };
    // F11 alone and Alt with Return or keypad Enter, on either Alt key, toggle. Return alone or
    // with Ctrl, F12, and Alt with another key do not.
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, true},     {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_RETURN, KMOD_RALT, true},  {SDLK_KP_ENTER, KMOD_LALT, true},
        {SDLK_RETURN, KMOD_NONE, false}, {SDLK_RETURN, KMOD_LCTRL, false},
        {SDLK_F12, KMOD_NONE, false},    {SDLK_s, KMOD_LALT, false},
    };
    for (const Case& c : cases) {
        SDL_Keysym keysym;
        SDL_zero(keysym);
        keysym.sym = c.sym;
        keysym.mod = c.mod;
        EXPECT_EQ(c.toggles, lumo::IsFullscreenToggleKey(keysym)) << c.sym << " mod " << c.mod;
    }
}

// The way back from fullscreen restores the size the window had before, not the size it took in
// fullscreen.
TEST(GameWindow, ToggleGoesFullscreenAndBackToTheLastWindowedSize) {
    TestGame game(ConfigWithSize("500", "300"));
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_F11));
    game.PollEvents();
    EXPECT_TRUE(game.IsFullscreen());
    EXPECT_NE(std::string::npos,
              game.ReadConfigFile().find("\"graphics_resolution_fullscreendisplay\" \"0\"\n"));
    // Reports a fullscreen-sized context, which the return to windowed must not take as the
    // window's size.
    game.WindowResizedCallback(1024, 768);

    SDL_Event altEnter = MakeKeyEvent(SDL_KEYDOWN, SDLK_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    PushSDLEvent(altEnter);
    game.PollEvents();
    EXPECT_FALSE(game.IsFullscreen());
    EXPECT_EQ(Coordinate(500, 300), WindowSize(game));
    const std::string config = game.ReadConfigFile();
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_fullscreendisplay\" \"-1\"\n"));
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_width\" \"500\"\n"));
    // The toggle keys are the window's, not the game's: Return is not seen as pressed.
    EXPECT_FALSE(game.GetKeyInput().IsPressed(SDLK_RETURN));
}

// Quitting while fullscreen leaves the window's size in the file, so that the next start can
// give the window back at that size.
TEST(GameWindow, FullscreenKeepsTheWindowSizeInTheFile) {
    TestGame game(ConfigWithSize("500", "300"));
    game.SetFullscreen(0);
    // Only the context follows the resize; the remembered windowed size and the file keep 500 ×
    // 300.
    game.WindowResizedCallback(1024, 768);
    EXPECT_EQ(Coordinate(1024, 768), game.GetContextSize());
    EXPECT_EQ(Coordinate(500, 300), game.GetWindowedSize());
    const std::string config = game.ReadConfigFile();
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_width\" \"500\"\n"));
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_height\" \"300\"\n"));
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_fullscreendisplay\" \"0\"\n"));
}

TEST(GameWindow, WindowIsNeverSmallerThanTheInternalPicture) {
    TestGame game;
    game.SetInternalResolution(320, 180);
    int width = 0;
    int height = 0;
    SDL_GetWindowMinimumSize(game.GetSDLWindow(), &width, &height);
    // SetInternalResolution raises the window's minimum size to the internal picture.
    EXPECT_EQ(Coordinate(320, 180), Coordinate(width, height));
    game.SetWindowed(100, 400);
    // Width 100 is raised to the 320 minimum, while height 400, above 180, stays.
    EXPECT_EQ(Coordinate(320, 400), WindowSize(game));
}

TEST(GameWindow, WindowIconLoadsOrReportsTheMissingFile) {
    TestGame game;
    EXPECT_TRUE(game.SetWindowIcon("res/icons/pendra_16.png"));
    testing::internal::CaptureStdout();
    // A missing file returns false and prints one line naming it.
    EXPECT_FALSE(game.SetWindowIcon("res/icons/missing.png"));
    EXPECT_EQ("could not load window icon res/icons/missing.png\n",
              testing::internal::GetCapturedStdout());
}

TEST(GameWindow, WindowIconLargerThan8192PixelsIsRefusedBeforeDecoding) {
    TestGame game;
    TempPictures pictures;
    // The picture holds only a header claiming 8193 × 16. A refusal that names the size must
    // therefore come from the header, before any decoding.
    const std::string huge = pictures.WriteHeaderOnly("huge.png", 8193, 16);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(game.SetWindowIcon(huge));
    EXPECT_EQ("could not load window icon " + huge + ": 8193 x 16 pixels, more than 8192 x 8192\n",
              testing::internal::GetCapturedStdout());
}

TEST(GameWindow, ViewportAndConversionsFollowTheInternalResolution) {
    TestGame game;
    game.SetInternalResolution(320, 180);
    game.WindowResizedCallback(800, 600);
    // In 800 × 600 the 320 × 180 picture fills the width and needs 800 × 180 / 320 = 450 rows,
    // centred at y = (600 − 450) / 2 = 75; the clip rectangle matches.
    EXPECT_EQ(Rectangle(0, 75, 800, 450), game.GetMainViewport());
    SDL_Rect clip;
    SDL_RenderGetClipRect(game.GetSDLRenderer(), &clip);
    EXPECT_EQ(0, clip.x);
    EXPECT_EQ(75, clip.y);
    EXPECT_EQ(800, clip.w);
    EXPECT_EQ(450, clip.h);
    // The scale is the whole number of context pixels per internal pixel: 800 / 320 = 2.5 gives 2.
    EXPECT_EQ(2u, game.GetContextPixelsPerInternalPixel());
    EXPECT_FLOAT_EQ(40.0f, game.GetInternalMarginWidth());
    // Margins are in internal pixels inside the viewport: (800 / 2 − 320) / 2 = 40 across and (450
    // / 2 − 180) / 2 = 22.5 down.
    EXPECT_FLOAT_EQ(22.5f, game.GetInternalMarginHeight());
    // Internal (0, 0) lies at the margins times the scale, which is (80, 45) in the viewport. It
    // is 75 lower, at (80, 120), in the context, and a 10 × 20 rectangle doubles to 20 × 40.
    EXPECT_EQ(Coordinate(80, 120), game.InternalToContextCoordinate(SignedCoordinate(0, 0)));
    EXPECT_EQ(Coordinate(80, 45), game.InternalToViewportCoordinate(SignedCoordinate(0, 0)));
    EXPECT_EQ(Rectangle(80, 120, 20, 40),
              game.InternalToContextRectangle(lumo::SignedRectangle(0, 0, 10, 20)));
    EXPECT_EQ(Rectangle(80, 45, 20, 40),
              game.InternalToViewportRectangle(lumo::SignedRectangle(0, 0, 10, 20)));
    // The reverse conversions bring both points back to (0, 0).
    EXPECT_EQ(SignedCoordinate(0, 0), game.ContextToInternalCoordinate(Coordinate(80, 120)));
    EXPECT_EQ(SignedCoordinate(0, 0), game.ViewportToInternalCoordinate(Coordinate(80, 45)));
}

TEST(GameWindow, MinimisedWindowKeepsTheArithmeticFinite) {
    TestGame game;
    game.SetInternalResolution(320, 180);
    // A 0 × 0 context must keep the arithmetic finite: the scale stays 1, the margins 0, and
    // coordinates pass through unchanged.
    game.WindowResizedCallback(0, 0);
    EXPECT_EQ(Rectangle(0, 0, 0, 0), game.GetMainViewport());
    EXPECT_EQ(1u, game.GetContextPixelsPerInternalPixel());
    EXPECT_EQ(0.0f, game.GetInternalMarginWidth());
    EXPECT_EQ(Coordinate(10, 20), game.InternalToContextCoordinate(SignedCoordinate(10, 20)));
    game.WindowResizedCallback(1280, 720);
    // 1280 / 320 = 720 / 180 = 4 once the window has a size again.
    EXPECT_EQ(4u, game.GetContextPixelsPerInternalPixel());
}

TEST(GameWindowDeathTest, ZeroInternalResolutionIsAProgrammingError) {
    // Zero width fails the positive-size assertion.
    EXPECT_DEATH(
        {
            TestGame game;
            game.SetInternalResolution(0, 180);
        },
        "width > 0 && height > 0");
}

}  // namespace
