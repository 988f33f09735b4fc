/*
 * Tests the process-wide texture library. Fetching a path shares one record and raises its
 * reference count; releasing lowers the count, and the last release erases the record and prints
 * "erasing texture: " with the path. Records still present when the library is destroyed are
 * listed. Each test writes three small grey pictures, and Fetch forwards to FetchTexture with the
 * fixture's width and height as outputs, nearest filtering and sharing by default. PrintedBy
 * captures what a release prints. Tests that would leave records behind run under EXPECT_EXIT in a
 * child process.
 */
#include "lumo/texturelibrary.h"

#include "lumo/sdlhandles.h"
#include "lumo/texture.h"

#include "common/softwarecanvas.h"
#include "common/stdoutcapture.h"
#include "common/temppictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

Rgba Grey(int, int) {
    return {128, 128, 128, 255};
}

// The library is process-wide: every test gives back what it fetched, so the next one starts
// from an empty library.
class TextureLibraryTest : public testing::Test {
protected:
    // An empty library at the start catches any earlier test that did not give back what it
    // fetched.
    void SetUp() override { ASSERT_TRUE(library->GetTextures().empty()); }

    SDL_Texture* Fetch(const std::string& path,
                       lumo::e_FilterMode filterMode = lumo::FILTER_NEAREST, bool shared = true) {
        return library->FetchTexture(canvas.GetRenderer(), path, filterMode, &width, &height,
                                     shared);
    }

    lumo::TextureLibrary* library = lumo::TextureLibrary::GetInstance();
    SoftwareCanvas canvas;
    TempPictures pictures;
    std::string pathA = pictures.Write("a.png", 4, 3, Grey);
    std::string pathB = pictures.Write("b.png", 2, 2, Grey);
    std::string pathC = pictures.Write("c.png", 1, 1, Grey);
    int width = 0;
    int height = 0;
};

TEST_F(TextureLibraryTest, GetInstanceReturnsTheOneLibrary) {
    EXPECT_EQ(lumo::TextureLibrary::GetInstance(), lumo::TextureLibrary::GetInstance());
}

TEST_F(TextureLibraryTest, OnePathSharesOneTextureUntilTheLastRelease) {
    SDL_Texture* first = Fetch(pathA);
    // The sizes are reset so the second fetch must report them itself, even though it reuses the
    // texture.
    width = height = 0;
    SDL_Texture* second = Fetch(pathA);
    EXPECT_EQ(second, first);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 3);
    ASSERT_EQ(library->GetTextures().size(), 1u);
    EXPECT_EQ(library->GetTextures()[0].referenceCount, 2);

    // The first release prints nothing, because the count only drops from 2 to 1.
    EXPECT_EQ(PrintedBy([&] { EXPECT_TRUE(library->ReleaseTexture(first)); }), "");
    EXPECT_EQ(library->GetTextures()[0].referenceCount, 1);
    EXPECT_EQ(PrintedBy([&] { EXPECT_TRUE(library->ReleaseTexture(second)); }),
              "erasing texture: " + pathA + "\n");
    EXPECT_TRUE(library->GetTextures().empty());
}

TEST_F(TextureLibraryTest, SharedTextureKeepsTheFilterItWasMadeWith) {
    SDL_Texture* nearest = Fetch(pathA, lumo::FILTER_NEAREST);
    // The second fetch asks for FILTER_BEST but gets the existing texture, which keeps the nearest
    // scale mode it was loaded with.
    SDL_Texture* best = Fetch(pathA, lumo::FILTER_BEST);
    EXPECT_EQ(best, nearest);
    SDL_ScaleMode scaleMode;
    SDL_GetTextureScaleMode(best, &scaleMode);
    EXPECT_EQ(scaleMode, SDL_ScaleModeNearest);
    // The releases print their erase messages; PrintedBy only keeps them out of the test output.
    PrintedBy([&] {
        library->ReleaseTexture(nearest);
        library->ReleaseTexture(best);
    });
}

TEST_F(TextureLibraryTest, PathsAreComparedAsWritten) {
    // The doubled slash names the same file with a different string, so it gets a second record
    // and a second load. Records are erased in the order they are released.
    const std::string doubledSlash = pictures.GetFolder() + "//a.png";
    SDL_Texture* plain = Fetch(pathA);
    SDL_Texture* other = Fetch(doubledSlash);
    EXPECT_NE(other, plain);
    EXPECT_EQ(library->GetTextures().size(), 2u);
    EXPECT_EQ(PrintedBy([&] {
                  library->ReleaseTexture(plain);
                  library->ReleaseTexture(other);
              }),
              "erasing texture: " + pathA + "\nerasing texture: " + doubledSlash + "\n");
}

TEST_F(TextureLibraryTest, ErasingARecordMovesTheLaterOnesUp) {
    SDL_Texture* a = Fetch(pathA);
    SDL_Texture* b = Fetch(pathB);
    SDL_Texture* c = Fetch(pathC);
    // After b is released, c moves from index 2 to 1 and a stays at 0. FindTexture finds a record
    // by path or by texture and writes its position to index.
    PrintedBy([&] { library->ReleaseTexture(b); });

    int index = -1;
    EXPECT_FALSE(library->FindTexture(pathB, index));
    EXPECT_FALSE(library->FindTexture(b, index));
    EXPECT_TRUE(library->FindTexture(pathC, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(library->FindTexture(c, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(library->FindTexture(a, index));
    EXPECT_EQ(index, 0);
    PrintedBy([&] {
        library->ReleaseTexture(a);
        library->ReleaseTexture(c);
    });
}

TEST_F(TextureLibraryTest, FileIsReadAgainAfterItsLastRelease) {
    // The last release erases the record, so rewriting the file as 7 x 5 and fetching again must
    // read the new size from disk.
    PrintedBy([&] { library->ReleaseTexture(Fetch(pathA)); });
    pictures.Write("a.png", 7, 5, Grey);
    SDL_Texture* reloaded = Fetch(pathA);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 5);
    PrintedBy([&] { library->ReleaseTexture(reloaded); });
}

TEST_F(TextureLibraryTest, TexturesItDoesNotManageAreNotReleased) {
    SDL_Texture* held = Fetch(pathA);
    const lumo::FontPointer font(TTF_OpenFont("res/fonts/bav_reg/BAVARG__.TTF", 8));
    ASSERT_NE(font, nullptr);
    // The rendered text texture was never fetched from the library, so releasing it, like
    // releasing nullptr, returns false, prints nothing and leaves the held record's count at 1.
    const lumo::TexturePointer text(lumo::RenderText(canvas.GetRenderer(), font.get(), "Hi",
                                                     {255, 255, 255, 255}, lumo::FILTER_NEAREST,
                                                     nullptr, nullptr));

    EXPECT_EQ(PrintedBy([&] {
                  EXPECT_FALSE(library->ReleaseTexture(text.get()));
                  EXPECT_FALSE(library->ReleaseTexture(nullptr));
              }),
              "");
    ASSERT_EQ(library->GetTextures().size(), 1u);
    EXPECT_EQ(library->GetTextures()[0].referenceCount, 1);

    PrintedBy([&] { library->ReleaseTexture(held); });
}

TEST_F(TextureLibraryTest, MissingFileEndsTheProcessWithStatus1) {
    const std::string missing = pictures.GetFolder() + "/missing.png";
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            Fetch(missing);
        },
        testing::ExitedWithCode(1), "^could not load texture file " + missing + "\n");
}

TEST_F(TextureLibraryTest, RecordsLeftAtExitAreListed) {
    // Runs in a child process, so this process's library stays empty.
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            Fetch(pathA);
            Fetch(pathA);
            Fetch(pathB);
            exit(0);
        },
        testing::ExitedWithCode(0),
        "^~TextureLibrary\\(\\): texture '" + pathA +
            "' left undeleted :\\( lrn2cleanup!\n"
            "~TextureLibrary\\(\\): texture '" +
            pathB + "' left undeleted :\\( lrn2cleanup!\n$");
}

TEST_F(TextureLibraryTest, UnsharedFetchLoadsAnUnreachableRecord) {
    // Two unshared fetches of one path give distinct textures that FindTexture cannot reach by
    // path or texture and that ReleaseTexture refuses. Both records still exist with count 1, so
    // the textures are destroyed by hand and both records are listed at exit.
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            SDL_Texture* first = Fetch(pathA, lumo::FILTER_NEAREST, false);
            SDL_Texture* second = Fetch(pathA, lumo::FILTER_NEAREST, false);
            int index = 0;
            const bool unreachable =
                first != second && !library->FindTexture(pathA, index) &&
                !library->FindTexture(first, index) && !library->ReleaseTexture(first) &&
                library->GetTextures().size() == 2 && library->GetTextures()[0].referenceCount == 1;
            SDL_DestroyTexture(first);
            SDL_DestroyTexture(second);
            printf("unreachable: %d\n", unreachable);
            exit(0);
        },
        testing::ExitedWithCode(0),
        "^unreachable: 1\n"
        "~TextureLibrary\\(\\): texture '.*a.png' left undeleted :\\( lrn2cleanup!\n"
        "~TextureLibrary\\(\\): texture '.*a.png' left undeleted :\\( lrn2cleanup!\n$");
}

}  // namespace
