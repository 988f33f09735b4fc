/*
 * Runs lumo::Game's main loop and event polling through TestGame. Its counters record each
 * physics, post-physics and graphics step, and its onGraphicsStep hook lets a test act from inside
 * a frame. Physics advances in fixed steps against the clock, none in the first frame, and a still
 * game draws only when a frame is due. PollEvents drains the whole queue and returns true when a
 * quit was seen. Further tests cover the in-memory configuration, the font registry keyed by id,
 * and start-up failures that end the process.
 */
#include "lumo/game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "common/stdoutcapture.h"
#include "common/tempfolder.h"
#include "common/testgame.h"

namespace {

using lumo::Coordinate;

// The quit is already queued, so the first frame's poll sees it. The loop still draws that frame
// and then stops, before any physics step.
TEST(Game, FirstFrameRunsNoPhysicsStepAndAQuitEndsAfterItsFrame) {
    TestGame game;
    game.TriggerExitEvent();
    game.Run();
    EXPECT_EQ(0, game.physicsSteps);
    EXPECT_EQ(1, game.graphicsSteps);
    EXPECT_EQ(0u, game.GetPhysicsTimeStepsDone());
}

TEST(Game, RunStepsPhysicsWithTheClockUntilQuit) {
    // Physics time counts in 1 ms steps, so after n steps GetPhysicsTime_ms() equals n, which the
    // last check relies on.
    TestGame game("", 5, 1);  // a 5 ms frame limiter and 1 ms physics steps
    game.onGraphicsStep = [](TestGame& g) {
        if (g.graphicsSteps == 3) {
            g.TriggerExitEvent();
        }
    };
    game.Run();
    EXPECT_EQ(4, game.graphicsSteps);  // the frame that saw the quit still ran
    EXPECT_GT(game.physicsSteps, 0);
    // Each physics step is followed by exactly one post step.
    EXPECT_EQ(game.physicsSteps, game.postPhysicsSteps);
    EXPECT_EQ(static_cast<unsigned int>(game.physicsSteps), game.GetPhysicsTimeStepsDone());
    EXPECT_EQ(game.GetPhysicsTimeStepsDone(), game.GetPhysicsTime_ms());
}

TEST(Game, StartTimeInTheFutureHoldsPhysicsBack) {
    TestGame game("", 2, 1);
    game.onGraphicsStep = [](TestGame& g) {
        if (g.graphicsSteps == 1) {
            // Moving the start a minute ahead puts the physics clock behind its start, so no step
            // falls due in the few frames before the quit.
            g.OffsetStartTime(60 * 1000);
        }
        if (g.graphicsSteps == 4) {
            g.TriggerExitEvent();
        }
    };
    game.Run();
    EXPECT_EQ(0, game.physicsSteps);
}

// A game whose picture changes only through events.
class StillTestGame : public TestGame {
public:
    // With 8 ms frames and 8 ms physics steps, the 400 ms run holds about 50 of each.
    StillTestGame() : TestGame("", 8, 8) {}
    bool IsAnimating() const override { return false; }
};

// Returning 0 makes SDL fire the timer only once.
Uint32 PushEventFromTimer(Uint32, void* event) {
    PushSDLEvent(*static_cast<SDL_Event*>(event));
    return 0;
}

// Drawn: the first frame, the frames of a key press and of the two physics steps after it, and
// the frame of the quit; physics time goes on meanwhile. Drawing every frame would give 50.
TEST(Game, StillPictureIsDrawnOnlyWhenSomethingMayHaveChanged) {
    StillTestGame game;
    SDL_Event key = MakeKeyEvent(SDL_KEYDOWN, SDLK_s);
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    const SDL_TimerID keyTimer = SDL_AddTimer(150, PushEventFromTimer, &key);
    const SDL_TimerID quitTimer = SDL_AddTimer(400, PushEventFromTimer, &quit);
    ASSERT_NE(0, keyTimer);
    ASSERT_NE(0, quitTimer);
    game.Run();
    // Four frames are the minimum described above. The upper bound of 8 leaves room for timing,
    // far below the 50 that an always-drawing loop gives.
    EXPECT_GE(game.graphicsSteps, 4);
    EXPECT_LE(game.graphicsSteps, 8);
    EXPECT_EQ(static_cast<unsigned int>(game.graphicsSteps), game.GetFramesPresented());
    // Physics does not wait on drawing: about 400 / 8 = 50 steps are due, and 45 leaves slack for
    // timer delay.
    EXPECT_GE(game.physicsSteps, 45);
    EXPECT_EQ(static_cast<unsigned int>(game.physicsSteps), game.GetPhysicsTimeStepsDone());
}

TEST(Game, RedrawRequestIsAnsweredByTheNextFramePresented) {
    StillTestGame game;
    game.PresentFrame();
    EXPECT_FALSE(game.IsFrameDue());
    game.RequestRedraw();
    // The request is checked after a physics step, showing it stays pending until a frame is
    // presented.
    game.RunPhysicsStep();
    EXPECT_TRUE(game.IsFrameDue());
    game.PresentFrame();
    EXPECT_FALSE(game.IsFrameDue());
    EXPECT_EQ(2u, game.GetFramesPresented());
}

TEST(Game, PollEventsDropsKeyRepeats) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    game.PollEvents();
    // The last argument marks a repeat. It is dropped, so nothing is pressed and no quit is
    // reported.
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_s, 1));
    EXPECT_FALSE(game.PollEvents());
    EXPECT_FALSE(game.GetKeyInput().IsPressed(SDLK_s));
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_s));
    game.PollEvents();
    EXPECT_TRUE(game.GetKeyInput().IsPressed(SDLK_s));
    PushSDLEvent(MakeKeyEvent(SDL_KEYUP, SDLK_s));
    game.PollEvents();
    EXPECT_FALSE(game.GetKeyInput().IsPressed(SDLK_s));
}

// A key pressed and released within one poll is held for exactly one physics step; one released
// in a later poll goes at once, as before.
TEST(Game, TapWithinOnePollLastsOnePhysicsStep) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    game.PollEvents();
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    PushSDLEvent(MakeKeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    game.PollEvents();
    // Escape reads as player 0's cancel button even though its release arrived in the same poll.
    EXPECT_TRUE(game.GetInput(0).buttons[game.GetInput(0).cancelButton]);
    game.PollEvents();  // a frame without a physics step keeps the tap
    EXPECT_TRUE(game.GetKeyInput().IsPressed(SDLK_ESCAPE));
    game.StepPhysicsTime();
    // One full physics step, step and post step, ends the tap.
    game.PostStepPhysicsTime();
    EXPECT_FALSE(game.GetKeyInput().IsPressed(SDLK_ESCAPE));

    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_s));
    game.PollEvents();
    game.StepPhysicsTime();
    game.PostStepPhysicsTime();
    EXPECT_TRUE(game.GetKeyInput().IsPressed(SDLK_s));  // held across the step
    PushSDLEvent(MakeKeyEvent(SDL_KEYUP, SDLK_s));
    game.PollEvents();
    EXPECT_FALSE(game.GetKeyInput().IsPressed(SDLK_s));
}

TEST(Game, MouseClickWithinOnePollLastsOnePhysicsStep) {
    TestGame game;
    game.PollEvents();
    PushSDLEvent(MakeLeftMouseButtonEvent(SDL_MOUSEBUTTONDOWN, 30, 40));
    PushSDLEvent(MakeLeftMouseButtonEvent(SDL_MOUSEBUTTONUP, 30, 40));
    game.PollEvents();
    EXPECT_TRUE(game.GetPointerInput().leftPressed);
    EXPECT_EQ(Coordinate(30, 40), game.GetPointerInput().position);
    // The post step alone clears a click that was released within its poll.
    game.PostStepPhysicsTime();
    EXPECT_FALSE(game.GetPointerInput().leftPressed);
}

TEST(Game, F12QuitsAndIsRecorded) {
    TestGame game;
    game.GetKeyInput_nonconst().AddKeycodeToWatchlist(SDLK_F12);
    game.PollEvents();
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_F12));
    EXPECT_TRUE(game.PollEvents());
    // Quitting does not swallow the key: F12 is on the watch list and reads as pressed.
    EXPECT_TRUE(game.GetKeyInput().IsPressed(SDLK_F12));
    // A repeated F12 is dropped like any repeat.
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_F12, 1));
    EXPECT_FALSE(game.PollEvents());
}

TEST(Game, QuitDoesNotStopTheDraining) {
    TestGame game;
    game.GetKeyInput_nonconst().AddBasicKeysetToWatchlist();
    game.PollEvents();
    game.TriggerExitEvent();
    PushSDLEvent(MakeKeyEvent(SDL_KEYDOWN, SDLK_RETURN));
    // The Return after the quit is still handled in the same poll. The true result is reported
    // once, and the next poll gives false.
    EXPECT_TRUE(game.PollEvents());
    EXPECT_TRUE(game.GetKeyInput().IsPressed(SDLK_RETURN));
    EXPECT_FALSE(game.PollEvents());
}

TEST(Game, ResizeEventUpdatesViewportAndWritesTheConfigurationAtOnce) {
    TestGame game;
    game.SetInternalResolution(320, 180);
    game.PollEvents();
    // Counted from here, so only the pushed resize is seen.
    game.windowResizes = 0;
    PushSDLEvent(MakeWindowSizeChangedEvent(1000, 600));
    EXPECT_FALSE(game.PollEvents());
    EXPECT_EQ(Coordinate(1000, 600), game.GetContextSize());
    // Fitting 320 × 180 to a width of 1000 needs 1000 × 180 / 320 = 562.5 rows. These show as 563,
    // leaving a top margin of 18.
    EXPECT_EQ(lumo::Rectangle(0, 18, 1000, 563), game.GetMainViewport());
    EXPECT_EQ(1, game.windowResizes);
    EXPECT_EQ(1000u, game.lastResizeWidth);
    EXPECT_EQ(600u, game.lastResizeHeight);
    const std::string config = game.ReadConfigFile();
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_width\" \"1000\"\n"));
    EXPECT_NE(std::string::npos, config.find("\"graphics_resolution_custom_height\" \"600\"\n"));
}

// What a game does when its settings folder cannot be made: nothing is read, nothing is said
// about a missing file, and changes stay in memory.
TEST(Game, WithoutASettingsFileTheSettingsLiveInMemory) {
    std::unique_ptr<lumo::Game> game;
    const std::string printed =
        PrintedBy([&] { game = std::make_unique<lumo::Game>("", "Test", false, 0, 8); });
    EXPECT_EQ(std::string::npos, printed.find("file not found")) << printed;
    game->SetWindowed(500, 300);
    // SetWindowed still reaches the configuration, which holds the new width though no file backs
    // it.
    EXPECT_EQ(500, game->GetConfiguration_const()->GetInt("graphics_resolution_custom_width", 0));
}

TEST(Game, FontsByIdAreOwnedUntilDeleted) {
    TestGame game;
    game.CreateFont(2, "res/fonts/bav_reg/BAVARG__.TTF", 8);
    TTF_Font* font = game.GetFont(2);
    ASSERT_NE(nullptr, font);
    // A second font under the same id leaves the first in place.
    game.CreateFont(2, "res/fonts/unifont.ttf", 16);
    EXPECT_EQ(font, game.GetFont(2));
    // Deleted so that no leftover-font warning is printed when the game ends.
    game.DeleteFont(2);
}

TEST(Game, LeftoverFontsAreReportedAtExit) {
    testing::internal::CaptureStdout();
    {
        TestGame game;
        game.CreateFont(1, "res/fonts/unifont.ttf", 16);
    }
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find(
                                     "warning: fonts library not fully emptied at exit\n"));
}

TEST(GameDeathTest, MissingFontFileEndsTheProgram) {
    // The exit message is matched against the child's stderr, which is why standard output is
    // redirected there first.
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            TestGame game;
            game.CreateFont(1, "res/fonts/missing.ttf", 16);
        },
        testing::ExitedWithCode(1), "could not load font file res/fonts/missing.ttf\n");
}

// A FIFO would hang the open for good; a file that is no font says what is wrong with it.
TEST(GameDeathTest, FontFileThatIsNotARegularFileOrNoFontEndsTheProgramSayingWhy) {
    TempFolder folder;
    const std::string fifo = folder.File("fifo.ttf");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const std::string text = folder.File("text.ttf");
    std::ofstream(text) << "not a font";
    // The FIFO's message names the reason exactly; for the text file, any reason after the colon
    // matches.
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "could not load font file " + fifo + ": not a regular file\n"},
        {text, "could not load font file " + text + ": .+\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                SendStdoutToStderr();
                TestGame game;
                game.CreateFont(1, c.first, 16);
            },
            testing::ExitedWithCode(1), c.second);
    }
}

TEST(GameDeathTest, UnknownFontIdIsAProgrammingError) {
    // An id never created fails the lookup assertion.
    EXPECT_DEATH(
        {
            TestGame game;
            game.GetFont(7);
        },
        "entry != fonts.end()");
}

TEST(GameDeathTest, SDLStartUpFailureEndsTheProgramWithStatusOne) {
    // A video driver name SDL does not know makes subsystem start-up fail. That must end the
    // process with status 1 and name the failing call.
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
            TestGame game;
        },
        testing::ExitedWithCode(1), "SDL_InitSubSystem: .*\n");
}

}  // namespace
