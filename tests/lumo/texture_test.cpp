/*
 * Tests texture loading from files, text rendering into textures and single-pixel reads from
 * surfaces, all on a software renderer. Each test gets a fresh canvas and a freshly written 3 x 2
 * picture; RenderTextTest adds a font opened at 8 points. Failure paths run under EXPECT_EXIT in a
 * child process. SendStdoutToStderr comes first so the printed message reaches stderr, where the
 * regex is matched, and the child must exit with status 1. The GetPixel tests build surfaces
 * directly and expect assertion deaths for a wrong depth or for coordinates off the surface.
 */
#include "lumo/texture.h"

#include "common/softwarecanvas.h"
#include "common/stdoutcapture.h"
#include "common/temppictures.h"
#include "lumo/sdlhandles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kFontPath = "res/fonts/bav_reg/BAVARG__.TTF";
const Rgba kBlack = {0, 0, 0, 255};

class TextureTest : public testing::Test {
protected:
    SoftwareCanvas canvas;
    TempPictures pictures;
    // Members are initialised in declaration order, so pictures exists before Write runs. The red
    // channel rises 100 per column, giving 0, 100 and 200 across the three columns.
    std::string picturePath = pictures.Write("red.png", 3, 2, [](int x, int) {
        return Rgba{Uint8(x * 100), 0, 0, 255};
    });
};

TEST_F(TextureTest, LoadSDLTextureReportsTheSizeAndTheFilterAsScaleMode) {
    struct Case {
        lumo::e_FilterMode filterMode;
        SDL_ScaleMode scaleMode;
    };
    // The last case casts 7, which is none of the named modes, and expects it to behave like
    // FILTER_NEAREST.
    const Case cases[] = {
        {lumo::FILTER_NEAREST, SDL_ScaleModeNearest},
        {lumo::FILTER_LINEAR, SDL_ScaleModeLinear},
        {lumo::FILTER_BEST, SDL_ScaleModeBest},
        {static_cast<lumo::e_FilterMode>(7), SDL_ScaleModeNearest},
    };
    for (const Case& c : cases) {
        int width = 0;
        int height = 0;
        const lumo::TexturePointer texture(
            lumo::LoadSDLTexture(canvas.GetRenderer(), picturePath, c.filterMode, &width, &height));
        ASSERT_NE(texture, nullptr);
        SDL_ScaleMode scaleMode;
        SDL_GetTextureScaleMode(texture.get(), &scaleMode);
        // Streaming the filter mode names the failing case, because the assertions run inside a
        // loop.
        EXPECT_EQ(scaleMode, c.scaleMode) << "filter mode " << c.filterMode;
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);
    }
}

TEST_F(TextureTest, LoadSDLTextureAcceptsNullSizePointers) {
    const lumo::TexturePointer texture(lumo::LoadSDLTexture(
        canvas.GetRenderer(), picturePath, lumo::FILTER_NEAREST, nullptr, nullptr));
    int width = 0;
    // No size pointers were passed, so the width is read back from the texture itself.
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, nullptr);
    EXPECT_EQ(width, 3);
}

TEST_F(TextureTest, LoadFailuresEndTheProcessWithStatus1) {
    const std::string missing = pictures.GetFolder() + "/missing.png";
    // A missing file gives the bare message. A null renderer adds ": " and a reason, which the
    // regex accepts as any non-empty text.
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            lumo::LoadSDLTexture(canvas.GetRenderer(), missing, lumo::FILTER_NEAREST, nullptr,
                                 nullptr);
        },
        testing::ExitedWithCode(1), "^could not load texture file " + missing + "\n");
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            lumo::LoadSDLTexture(nullptr, picturePath, lumo::FILTER_NEAREST, nullptr, nullptr);
        },
        testing::ExitedWithCode(1), "^could not load texture file " + picturePath + ": .+\n");
}

// Refused before it is decoded: such a picture would take 1.6 GB.
TEST_F(TextureTest, PictureLargerThanATextureCanBeEndsTheProcessNamingItsSize) {
    // Only a header claiming 20000 x 20000 is written, so the size check must come from the
    // header. The allowed maximum depends on the renderer, so the regex accepts any digits.
    const std::string huge = pictures.WriteHeaderOnly("huge.png", 20000, 20000);
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            lumo::LoadSDLTexture(canvas.GetRenderer(), huge, lumo::FILTER_NEAREST, nullptr,
                                 nullptr);
        },
        testing::ExitedWithCode(1),
        "^could not load texture file " + huge +
            ": 20000 x 20000 pixels, more than [0-9]+ x [0-9]+\n");
}

class RenderTextTest : public TextureTest {
protected:
    // fontHandle is declared before font, so it is opened first and font reads the handle that is
    // already open.
    RenderTextTest() : fontHandle(TTF_OpenFont(kFontPath, 8)), font(fontHandle.get()) {}

    const lumo::FontPointer fontHandle;
    TTF_Font* const font;
};

TEST_F(RenderTextTest, SolidAndBlendedTextKeepTheirColourAndFilter) {
    struct Case {
        lumo::e_FilterMode filterMode;
        SDL_ScaleMode scaleMode;
    };
    for (const Case& c : {Case{lumo::FILTER_NEAREST, SDL_ScaleModeNearest},
                          Case{lumo::FILTER_LINEAR, SDL_ScaleModeLinear}}) {
        canvas.Clear(kBlack);
        int width = 0;
        int height = 0;
        const lumo::TexturePointer texture(lumo::RenderText(
            canvas.GetRenderer(), font, "Hi", {0, 255, 0, 255}, c.filterMode, &width, &height));
        ASSERT_NE(texture, nullptr);
        // The font draws 6 x 8 pixel characters at 8 points.
        EXPECT_EQ(width, 12);
        EXPECT_EQ(height, 8);
        SDL_ScaleMode scaleMode;
        SDL_GetTextureScaleMode(texture.get(), &scaleMode);
        EXPECT_EQ(scaleMode, c.scaleMode);

        // A null destination stretches the texture over the whole canvas. Only the top-left width
        // x height pixels are inspected, and each non-black one must be pure green, red and blue
        // zero, even where linear filtering blends edges.
        SDL_RenderCopy(canvas.GetRenderer(), texture.get(), nullptr, nullptr);
        int lit = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgba pixel = canvas.ReadPixel(x, y);
                if (pixel != kBlack) {
                    ++lit;
                    EXPECT_EQ(pixel.r, 0);
                    EXPECT_EQ(pixel.b, 0);
                }
            }
        }
        // At least one lit pixel shows that the text was actually drawn and not left blank.
        EXPECT_GT(lit, 0);
    }
}

TEST_F(RenderTextTest, FailuresEndTheProcessWithStatus1) {
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            lumo::RenderText(canvas.GetRenderer(), font, "Hi", {255, 255, 255, 255},
                             lumo::FILTER_BEST, nullptr, nullptr);
        },
        testing::ExitedWithCode(1), "^could not render text \"Hi\"\n");
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            lumo::RenderText(canvas.GetRenderer(), nullptr, "Hi", {255, 255, 255, 255},
                             lumo::FILTER_NEAREST, nullptr, nullptr);
        },
        testing::ExitedWithCode(1), "^could not render text \"Hi\"\n");
    // With a null renderer the text still renders, so the failure is reported at the
    // surface-to-texture step with a different message.
    EXPECT_EXIT(
        {
            SendStdoutToStderr();
            lumo::RenderText(nullptr, font, "Hi", {255, 255, 255, 255}, lumo::FILTER_LINEAR,
                             nullptr, nullptr);
        },
        testing::ExitedWithCode(1), "^could not convert surface to texture\n");
}

// RGBA32 stores red as the first byte. The whole surface is filled with red 1, then the pixel at
// (2, 1) is set to red 200, so GetPixel returns 1 and 200.
TEST(GetPixel, ReturnsTheFirstByteOfTheFourBytePixel) {
    const lumo::SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 1, 2, 3, 4));
    const SDL_Rect pixel = {2, 1, 1, 1};
    SDL_FillRect(surface.get(), &pixel, SDL_MapRGBA(surface->format, 200, 2, 3, 4));

    EXPECT_EQ(lumo::GetPixel(surface.get(), 0, 0), 1u);
    EXPECT_EQ(lumo::GetPixel(surface.get(), 2, 1), 200u);
}

// Each death regex is the text of the failed assertion: a 24-bit surface fails the depth check, x
// = 3 equals the width, and y = -1 is below zero.
TEST(GetPixel, RejectsOtherDepthsAndPixelsOutsideTheSurface) {
    const lumo::SurfacePointer rgb(
        SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24));
    const lumo::SurfacePointer rgba(
        SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    EXPECT_DEATH(lumo::GetPixel(rgb.get(), 0, 0), "bpp == 4");
    EXPECT_DEATH(lumo::GetPixel(rgba.get(), 3, 0), "x < surface->w");
    EXPECT_DEATH(lumo::GetPixel(rgba.get(), 0, -1), "y >= 0");
}

}  // namespace
