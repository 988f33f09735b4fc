#include "pendragame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/testgame.h"

namespace {

// Runs the test in a fresh folder where "res" leads to the repository's resources, as the
// program runs from the repository root; the application writes "pendra.config" there.
class PendraGameTest : public testing::Test {
protected:
    PendraGameTest() : folder("") {
        const std::filesystem::path repository = std::filesystem::current_path();
        std::filesystem::create_directory_symlink(
            repository / "res", std::filesystem::path(folder.GetFolder()) / "res");
        std::filesystem::current_path(folder.GetFolder());
        previous = repository;
    }
    ~PendraGameTest() override { std::filesystem::current_path(previous); }

    std::string ReadConfig() const {
        std::ifstream file("pendra.config");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TemporaryConfigFolder folder;
    std::filesystem::path previous;
};

TEST_F(PendraGameTest, StartsWithItsResolutionFontsKeysAndConfiguration) {
    testing::internal::CaptureStdout();
    {
        PendraGame game(false, 8, 8);
        EXPECT_STREQ("Pendra!", SDL_GetWindowTitle(game.GetSDLWindow()));
        EXPECT_EQ(lumo::SignedCoordinate(320, 180), game.GetInternalSize());
        EXPECT_EQ(lumo::Rectangle(0, 0, 640, 360), game.GetMainViewport());
        EXPECT_EQ(2u, game.GetContextPixelsPerInternalPixel());
        for (int id : {1, 2, 3}) {
            EXPECT_NE(nullptr, game.GetFont(id)) << id;
        }
        EXPECT_EQ(8, TTF_FontHeight(game.GetFont(2)));
        EXPECT_EQ(33u, game.GetKeyInput().watchlist.size());
        EXPECT_EQ(
            "\"graphics_resolution_custom_height\" \"360\"\n"
            "\"graphics_resolution_custom_width\" \"640\"\n"
            "\"graphics_resolution_fullscreendisplay\" \"-1\"\n",
            ReadConfig());
    }
    // The application removes its fonts before the engine checks for leftovers.
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("warning"));
}

}  // namespace
