/*
 * Checks InitSDL and ExitSDL, which start and stop SDL with the window and renderer held in an
 * SDLContext, and DescribeSDLFailure. The fixture sets the dummy video driver so no display is
 * needed. While SDL runs, SIGHUP, SIGTERM and SIGINT are expected to become SDL_QUIT events. A
 * SIGHUP already set to SIG_IGN is expected to stay ignored, and otherwise SIGHUP's handler is
 * back to the default after shutdown. On failure InitSDL returns 1, prints a line that begins with
 * the failing SDL call, shuts all of SDL down and can hand the line back through a string pointer.
 */
#include "lumo/sdlcontext.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using SignalHandler = void (*)(int);

// Restores the video driver the test run chose.
class SDLContextTest : public testing::Test {
protected:
    SDLContextTest() {
        const char* driver = getenv("SDL_VIDEODRIVER");
        // When the variable was unset, the destructor leaves it at "dummy" rather than removing
        // it.
        savedDriver = driver != nullptr ? driver : "dummy";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~SDLContextTest() override { setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1); }

    std::string savedDriver;
};

// SDL reports a signal it caught once its event queue is pumped.
bool QuitEventArrives() {
    SDL_Event event;
    // The queue is drained completely, and any event other than SDL_QUIT is passed over.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            return true;
        }
    }
    return false;
}

bool StartsSilently(lumo::SDLContext& context) {
    // Startup messages are captured only to keep them out of the test log; the text is discarded.
    testing::internal::CaptureStdout();
    const int result = lumo::InitSDL(context, "test", 320, 180, false);
    testing::internal::GetCapturedStdout();
    return result == 0;
}

SignalHandler HangUpHandler() {
    struct sigaction current;
    // A null new action makes sigaction only report the handler currently installed.
    sigaction(SIGHUP, nullptr, &current);
    return current.sa_handler;
}

TEST_F(SDLContextTest, EndingSignalsArriveAsAQuitEvent) {
    for (const int signalNumber : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signalNumber));
        lumo::SDLContext context;
        ASSERT_TRUE(StartsSilently(context));
        // raise returns after the handler has run, so the event is waiting by the next poll.
        raise(signalNumber);
        EXPECT_TRUE(QuitEventArrives());
        lumo::ExitSDL(context);
        // Checked on every round, so each signal starts from the default SIGHUP handler.
        EXPECT_EQ(SIG_DFL, HangUpHandler());
    }
}

TEST_F(SDLContextTest, HangUpIgnoredOnPurposeStaysIgnored) {
    // Set back to the default at the end so later tests see the usual handler.
    signal(SIGHUP, SIG_IGN);
    lumo::SDLContext context;
    ASSERT_TRUE(StartsSilently(context));
    EXPECT_EQ(SIG_IGN, HangUpHandler());
    raise(SIGHUP);
    EXPECT_FALSE(QuitEventArrives());
    lumo::ExitSDL(context);
    EXPECT_EQ(SIG_IGN, HangUpHandler());
    signal(SIGHUP, SIG_DFL);
}

// The dummy video driver has no accelerated renderer, like a machine without a GPU driver.
TEST_F(SDLContextTest, FallsBackToTheSoftwareRenderer) {
    lumo::SDLContext context;
    testing::internal::CaptureStdout();
    // Under the dummy driver the first renderer attempt fails here. InitSDL reports it and still
    // succeeds with the software renderer.
    ASSERT_EQ(0, lumo::InitSDL(context, "test", 320, 180, true));
    const std::string output = testing::internal::GetCapturedStdout();
    // A position of zero means the output begins with this text.
    EXPECT_EQ(0u, output.find("SDL_CreateRenderer error: ")) << output;
    EXPECT_NE(std::string::npos, output.find("; trying the software renderer\n")) << output;
    ASSERT_NE(nullptr, context.window);
    ASSERT_NE(nullptr, context.renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(context.renderer, &info);
    EXPECT_NE(0u, info.flags & SDL_RENDERER_SOFTWARE);
    EXPECT_EQ(0, lumo::ExitSDL(context));
    // Zero from SDL_WasInit means no SDL subsystem is left running.
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVERYTHING));
}

TEST_F(SDLContextTest, VideoStartFailureReportsAndShutsDown) {
    // The fixture's destructor restores the driver this overrides.
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    lumo::SDLContext context;
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, lumo::InitSDL(context, "test", 320, 180, false));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, output.find("SDL_InitSubSystem: ")) << output;
    EXPECT_EQ(nullptr, context.window);
    EXPECT_EQ(nullptr, context.renderer);
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVERYTHING));
}

TEST_F(SDLContextTest, WindowTooLargeReportsAndShutsDown) {
    lumo::SDLContext context;
    testing::internal::CaptureStdout();
    // A width of 20000 makes SDL refuse the window as too large.
    EXPECT_EQ(1, lumo::InitSDL(context, "test", 20000, 180, false));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, output.find("SDL_CreateWindow error: ")) << output;
    EXPECT_EQ(nullptr, context.window);
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVERYTHING));
}

// SDL gives no reason for some failures, and none at all once it is shut down again.
TEST(SDLFailure, SaysWhatWasTriedWhenSDLGivesNoReason) {
    // Passing the text through "%s" keeps it from being read as a format string.
    SDL_SetError("%s", "no such thing");
    EXPECT_EQ("no such thing", lumo::DescribeSDLFailure("a window"));
    SDL_ClearError();
    EXPECT_EQ("SDL gave no reason; tried a window", lumo::DescribeSDLFailure("a window"));
}

// The failure line is kept for the message box, whose text SDL's error no longer gives then.
TEST_F(SDLContextTest, FailureLineOutlivesTheShutDown) {
    struct Case {
        const char* driver;
        int width;
        const char* line;
    };
    const Case cases[] = {
        {"no_such_driver", 320, "SDL_InitSubSystem: no_such_driver not available"},
        {"dummy", 20000, "SDL_CreateWindow error: Window is too large."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        setenv("SDL_VIDEODRIVER", c.driver, 1);
        lumo::SDLContext context;
        std::string failure;
        testing::internal::CaptureStdout();
        EXPECT_EQ(1, lumo::InitSDL(context, "test", c.width, 180, false, &failure));
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.line, failure);
        EXPECT_EQ(0u, output.find(failure)) << output;
        // SDL's own error is already empty after the shutdown, so the line survives only through
        // the failure pointer.
        EXPECT_STREQ("", SDL_GetError());
    }
}

}  // namespace
