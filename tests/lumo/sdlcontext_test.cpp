#include "lumo/sdlcontext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Restores the video driver the test run chose.
class SDLContextTest : public testing::Test {
protected:
    SDLContextTest() {
        const char* driver = getenv("SDL_VIDEODRIVER");
        savedDriver = driver != nullptr ? driver : "dummy";
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~SDLContextTest() override { setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1); }

    std::string savedDriver;
};

// The dummy video driver has no accelerated renderer, like a machine without a GPU driver.
TEST_F(SDLContextTest, FallsBackToTheSoftwareRenderer) {
    lumo::SDLContext context;
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, lumo::InitSDL(context, "test", 320, 180, true));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, output.find("SDL_CreateRenderer error: ")) << output;
    EXPECT_NE(std::string::npos, output.find("; trying the software renderer\n")) << output;
    ASSERT_NE(nullptr, context.window);
    ASSERT_NE(nullptr, context.renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(context.renderer, &info);
    EXPECT_NE(0u, info.flags & SDL_RENDERER_SOFTWARE);
    EXPECT_EQ(0, lumo::ExitSDL(context));
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVERYTHING));
}

TEST_F(SDLContextTest, VideoStartFailureReportsAndShutsDown) {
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
    EXPECT_EQ(1, lumo::InitSDL(context, "test", 20000, 180, false));
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, output.find("SDL_CreateWindow error: ")) << output;
    EXPECT_EQ(nullptr, context.window);
    EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_EVERYTHING));
}

}  // namespace
