/*
 * Tests lumo::Sprite by drawing into a 128 x 64 software canvas and reading pixels back. The
 * SpriteTest fixture clears the canvas to black and writes small PNG pictures through
 * TempPictures. Its destructor checks that the shared TextureLibrary is empty once the test's
 * sprites are destroyed, so every test also checks that file textures are released. Each source
 * pixel or sheet cell has its own colour, so a read pixel shows which part of the picture was
 * drawn and which way round. Covered are sheet cells, placement rounding, mirroring, rotation,
 * colour modulation, texture sharing, text and fill textures, assertions and camera projection.
 */
#include "lumo/sprite.h"

#include "lumo/angles.h"
#include "lumo/projection.h"
#include "lumo/sdlhandles.h"
#include "lumo/texturelibrary.h"

#include "common/softwarecanvas.h"
#include "common/stdoutcapture.h"
#include "common/temppictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const Rgba kBlack = {0, 0, 0, 255};
const Rgba kRed = {255, 0, 0, 255};
const Rgba kBlue = {0, 0, 255, 255};
const Rgba kWhite = {255, 255, 255, 255};

// Each cell of a 16 x 8 sheet gets its own colour, so a drawn colour names the cell it came from.
Rgba SheetCellColour(unsigned int column, unsigned int row) {
    // column * 16 runs from 0 to 240 over 16 columns, and row * 32 runs from 0 to 224 over 8 rows.
    // Every cell gets a distinct colour that fits in a byte.
    return {Uint8(column * 16), Uint8(row * 32), 255, 255};
}

// Position is the centre of the drawn rectangle and scale its size in pixels, as the traced cases
// below show.
lumo::Spatial ScreenPlacement(float x, float y, float width, float height, float rotation = 0.0f) {
    lumo::Spatial screen;
    screen.position = lumo::Vector2(x, y);
    screen.scale = lumo::Vector2(width, height);
    screen.rotation = rotation;
    return screen;
}

class SpriteTest : public testing::Test {
protected:
    // Untouched pixels then read black, which is how the tests detect where nothing was drawn.
    SpriteTest() { canvas.Clear(kBlack); }

    ~SpriteTest() override {
        // Sprites of the test are gone by now; nothing may be left in the shared library.
        EXPECT_TRUE(lumo::TextureLibrary::GetInstance()->GetTextures().empty());
    }

    // Nearest filtering keeps every scaled pixel one of the picture's colours.
    static void Load(lumo::Sprite& sprite, const std::string& path, unsigned int columns = 1,
                     unsigned int rows = 1) {
        sprite.LoadFile(path, lumo::FILTER_NEAREST, columns, rows);
    }

    SoftwareCanvas canvas{128, 64};
    // Members are built in declaration order, so pictures must come before the strings whose
    // initialisers call pictures.Write.
    TempPictures pictures;
    // Left pixel red, right pixel blue.
    std::string leftRight =
        pictures.Write("leftright.png", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    // Top pixel red, bottom pixel blue.
    std::string topBottom =
        pictures.Write("topbottom.png", 1, 2, [](int, int y) { return y == 0 ? kRed : kBlue; });
    std::string white = pictures.Write("white.png", 2, 2, [](int, int) { return kWhite; });
};

TEST_F(SpriteTest, DrawsTheSelectedCellOfTheSheet) {
    // A 512 x 256 picture cut into 16 x 8 cells gives 32-pixel cells, so x / 32 is the column and
    // y / 32 the row.
    const std::string sheet = pictures.Write("sheet.png", 512, 256, [](int x, int y) {
        return SheetCellColour(unsigned(x / 32), unsigned(y / 32));
    });
    lumo::Sprite sprite(canvas.GetRenderer());
    Load(sprite, sheet, 16, 8);
    EXPECT_EQ(sprite.GetWidth(), 32u);
    EXPECT_EQ(sprite.GetHeight(), 32u);

    sprite.SelectSubsprite(2, 5);
    // Centred on (64, 32) with size 32, the sprite covers x 48 to 79 and y 16 to 47. Columns 47
    // and 80 lie just outside.
    sprite.Draw(ScreenPlacement(64, 32, 32, 32));
    // The source rectangle is (64, 160, 32, 32): every drawn pixel shows cell (2, 5).
    for (const auto& [x, y] : {std::pair{48, 16}, {79, 16}, {48, 47}, {79, 47}, {64, 32}}) {
        EXPECT_EQ(canvas.ReadPixel(x, y), SheetCellColour(2, 5)) << x << ", " << y;
    }
    EXPECT_EQ(canvas.ReadPixel(47, 32), kBlack);
    EXPECT_EQ(canvas.ReadPixel(80, 32), kBlack);
}

TEST_F(SpriteTest, DestinationIsFlooredAtTheCornerAndCeiledInSize) {
    lumo::Sprite sprite(canvas.GetRenderer());
    Load(sprite, white);
    // Centre (100.5, 50), size 31 x 20: the corner (85, 40) and the size 31 x 20.
    sprite.Draw(ScreenPlacement(100.5f, 50.0f, 31.0f, 20.0f));
    EXPECT_EQ(canvas.ReadPixel(85, 40), kWhite);
    // The last covered pixels are 85 + 31 - 1 = 115 and 40 + 20 - 1 = 59.
    EXPECT_EQ(canvas.ReadPixel(115, 59), kWhite);
    EXPECT_EQ(canvas.ReadPixel(84, 50), kBlack);
    EXPECT_EQ(canvas.ReadPixel(116, 50), kBlack);
    EXPECT_EQ(canvas.ReadPixel(100, 39), kBlack);
    EXPECT_EQ(canvas.ReadPixel(100, 60), kBlack);

    // A fractional size rounds up: 10.2 x 4.5 centred on (20, 20) covers (14, 17) to (24, 21).
    canvas.Clear(kBlack);
    // Corner x is 20 - 5.1 = 14.9, which floors to 14, and width 10.2 ceils to 11, giving 14 to
    // 24. Corner y is 20 - 2.25 = 17.75, which floors to 17, and height 4.5 ceils to 5, giving 17
    // to 21.
    sprite.Draw(ScreenPlacement(20.0f, 20.0f, 10.2f, 4.5f));
    EXPECT_EQ(canvas.ReadPixel(14, 17), kWhite);
    EXPECT_EQ(canvas.ReadPixel(24, 21), kWhite);
    EXPECT_EQ(canvas.ReadPixel(25, 20), kBlack);
    EXPECT_EQ(canvas.ReadPixel(20, 22), kBlack);

    // Partly off the left edge: the corner x = -1.5 floors to -2, not to -1.
    canvas.Clear(kBlack);
    // The 5-pixel width from -2 covers -2 to 2. A corner rounded to -1 would also paint x = 3.
    sprite.Draw(ScreenPlacement(1.0f, 40.0f, 5.0f, 4.0f));
    EXPECT_EQ(canvas.ReadPixel(2, 40), kWhite);
    EXPECT_EQ(canvas.ReadPixel(3, 40), kBlack);
}

TEST_F(SpriteTest, NegativeScaleAndFlipMirrorWithoutCancelling) {
    struct Case {
        bool vertical;
        float sign;
        SDL_RendererFlip flip;
        bool mirrored;
    };
    // A vertical flip of the 1-row left/right picture, and its counterpart for the 1-column
    // picture, changes nothing visible. The mirroring in those rows comes from the negative scale
    // alone.
    const Case cases[] = {
        {false, 1.0f, SDL_FLIP_NONE, false},      {false, -1.0f, SDL_FLIP_NONE, true},
        {false, 1.0f, SDL_FLIP_HORIZONTAL, true}, {false, -1.0f, SDL_FLIP_HORIZONTAL, true},
        {false, -1.0f, SDL_FLIP_VERTICAL, true},  {true, 1.0f, SDL_FLIP_NONE, false},
        {true, -1.0f, SDL_FLIP_NONE, true},       {true, 1.0f, SDL_FLIP_VERTICAL, true},
        {true, -1.0f, SDL_FLIP_VERTICAL, true},
    };
    for (const Case& c : cases) {
        canvas.Clear(kBlack);
        lumo::Sprite sprite(canvas.GetRenderer());
        Load(sprite, c.vertical ? topBottom : leftRight);
        sprite.SetFlip(c.flip);
        // Centred on (50, 30), 20 x 20; the first half is red unless mirrored.
        sprite.Draw(c.vertical ? ScreenPlacement(50, 30, 20, 20 * c.sign)
                               : ScreenPlacement(50, 30, 20 * c.sign, 20));
        // The 20-pixel span runs from 40 to 59. Samples at 42 and 57, or 22 and 37 vertically, lie
        // well inside the first and second halves.
        const Rgba first = c.vertical ? canvas.ReadPixel(50, 22) : canvas.ReadPixel(42, 30);
        const Rgba second = c.vertical ? canvas.ReadPixel(50, 37) : canvas.ReadPixel(57, 30);
        EXPECT_EQ(first, c.mirrored ? kBlue : kRed)
            << (c.vertical ? "vertical" : "horizontal") << " sign " << c.sign << " flip " << c.flip;
        EXPECT_EQ(second, c.mirrored ? kRed : kBlue);
    }
}

TEST_F(SpriteTest, RotationTurnsAboutTheCentre) {
    lumo::Sprite sprite(canvas.GetRenderer());
    Load(sprite, leftRight);
    // A quarter turn clockwise on screen (y grows downwards) brings the red left half to the top.
    sprite.Draw(ScreenPlacement(50, 30, 20, 20, lumo::_PI / 2));
    EXPECT_EQ(canvas.ReadPixel(50, 23), kRed);
    EXPECT_EQ(canvas.ReadPixel(50, 36), kBlue);
    // Both samples sit on the centre row. Once the red/blue split runs horizontally, they fall in
    // the same half.
    EXPECT_EQ(canvas.ReadPixel(43, 30), canvas.ReadPixel(56, 30)) << "left and right now match";
}

TEST_F(SpriteTest, ColourAndAlphaModulate) {
    struct Case {
        std::array<float, 3> rgb;
        float alpha;
        Rgba expected;
    };
    // The canvas is black, so alpha blends toward black: 255 * 0.5 = 127.5 shows as 128, and alpha
    // 0 leaves the background. The multipliers scale 255, so 0.2, 0.4 and 0.6 give 51, 102 and
    // 153.
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f}, 1.0f, kWhite},
        {{1.0f, 0.5f, 0.0f}, 1.0f, {255, 128, 0, 255}},  // 127.5 rounds up
        {{0.2f, 0.4f, 0.6f}, 1.0f, {51, 102, 153, 255}},
        // Out-of-range multipliers are clamped rather than wrapped into a byte.
        {{2.0f, -1.0f, 1.0f}, 1.0f, {255, 0, 255, 255}},
        {{1.0f, 1.0f, 1.0f}, 0.0f, kBlack},
        {{1.0f, 1.0f, 1.0f}, 0.5f, {128, 128, 128, 255}},
        {{1.0f, 0.0f, 0.0f}, 0.5f, {128, 0, 0, 255}},
    };
    lumo::Sprite sprite(canvas.GetRenderer());
    Load(sprite, white);
    // One sprite is reused across cases. Each iteration sets both the multiplier and alpha, so no
    // earlier setting carries over.
    for (const Case& c : cases) {
        canvas.Clear(kBlack);
        sprite.SetRGBMultiplier(c.rgb[0], c.rgb[1], c.rgb[2]);
        sprite.SetAlpha(c.alpha);
        sprite.Draw(ScreenPlacement(10, 10, 4, 4));
        EXPECT_EQ(canvas.ReadPixel(10, 10), c.expected)
            << "rgb " << c.rgb[0] << " " << c.rgb[1] << " " << c.rgb[2] << " alpha " << c.alpha;
    }
}

TEST_F(SpriteTest, SpritesOfOneFileShareTheTextureButNotTheirTint) {
    lumo::Sprite tinted(canvas.GetRenderer());
    lumo::Sprite plain(canvas.GetRenderer());
    Load(tinted, white);
    Load(plain, white);
    // Both sprites hold the same texture, yet only one draws red. The tint must therefore be
    // applied per sprite at draw time rather than left on the shared texture.
    EXPECT_EQ(tinted.GetTexture(), plain.GetTexture());
    tinted.SetRGBMultiplier(1.0f, 0.0f, 0.0f);
    tinted.Draw(ScreenPlacement(10, 10, 4, 4));
    plain.Draw(ScreenPlacement(20, 10, 4, 4));
    EXPECT_EQ(canvas.ReadPixel(10, 10), kRed);
    EXPECT_EQ(canvas.ReadPixel(20, 10), kWhite);
}

TEST_F(SpriteTest, ReleasingOneOfTwoSpritesLeavesTheOtherDrawable) {
    // The first sprite is on the heap so it can be destroyed mid-test. Its deletion prints nothing
    // because the second sprite still uses the texture.
    auto* first = new lumo::Sprite(canvas.GetRenderer());
    lumo::Sprite second(canvas.GetRenderer());
    Load(*first, white);
    Load(second, white);

    EXPECT_EQ(PrintedBy([first] { delete first; }), "");
    second.Draw(ScreenPlacement(10, 10, 4, 4));
    EXPECT_EQ(canvas.ReadPixel(10, 10), kWhite);

    // Releasing the last user prints the library's erase line with the file path, then leaves no
    // texture and a zero size.
    EXPECT_EQ(PrintedBy([&second] { second.DeleteTexture(); }), "erasing texture: " + white + "\n");
    EXPECT_EQ(second.GetTexture(), nullptr);
    EXPECT_EQ(second.GetWidth(), 0u);
    // The sprite may load again once its texture is gone.
    Load(second, white);
    EXPECT_NE(second.GetTexture(), nullptr);
}

TEST_F(SpriteTest, TextSpriteOwnsItsTexture) {
    // The font is opened at size 8 through a path relative to the working directory; a null result
    // stops this test only.
    const lumo::FontPointer font(TTF_OpenFont("res/fonts/bav_reg/BAVARG__.TTF", 8));
    ASSERT_NE(font, nullptr);
    lumo::Sprite sprite(canvas.GetRenderer());
    sprite.CreateText(font.get(), "Go", {1.0f, 1.0f, 0.0f, 1.0f}, lumo::FILTER_NEAREST);
    EXPECT_EQ(sprite.GetWidth(), 12u);
    EXPECT_EQ(sprite.GetHeight(), 8u);
    // A text texture is not registered in the library, which stays empty.
    EXPECT_TRUE(lumo::TextureLibrary::GetInstance()->GetTextures().empty());

    sprite.Draw(ScreenPlacement(6, 4, 12, 8));
    // Centred on (6, 4) with size 12 x 8, the text fills x 0 to 11 and y 0 to 7, the area scanned
    // for yellow.
    bool yellowSeen = false;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            yellowSeen = yellowSeen || canvas.ReadPixel(x, y) == Rgba{255, 255, 0, 255};
        }
    }
    EXPECT_TRUE(yellowSeen);

    // Replacing the text destroys the old texture directly, without the library's message.
    EXPECT_EQ(
        PrintedBy([&] {
            sprite.CreateText(font.get(), "Goal", {1.0f, 1.0f, 1.0f, 1.0f}, lumo::FILTER_LINEAR);
        }),
        "");
    EXPECT_EQ(sprite.GetWidth(), 24u);

    // Empty text leaves the sprite with no texture and a zero size.
    sprite.CreateText(font.get(), "", {1.0f, 1.0f, 1.0f, 1.0f}, lumo::FILTER_NEAREST);
    EXPECT_EQ(sprite.GetTexture(), nullptr);
    EXPECT_EQ(sprite.GetWidth(), 0u);
    EXPECT_EQ(sprite.GetHeight(), 0u);
}

TEST_F(SpriteTest, FillTruncatesTheColour) {
    lumo::Sprite sprite(canvas.GetRenderer());
    // The green 0.5 * 255 = 127.5 is truncated to 127 here, whereas SetRGBMultiplier rounds the
    // same value to 128.
    sprite.Fill(6, 4, {0.5f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(sprite.GetWidth(), 6u);
    EXPECT_EQ(sprite.GetHeight(), 4u);
    sprite.Draw(ScreenPlacement(10, 10, 6, 4));
    EXPECT_EQ(canvas.ReadPixel(10, 10), (Rgba{127, 255, 0, 255}));
}

TEST_F(SpriteTest, SpriteWithoutTextureDrawsNothing) {
    lumo::Sprite sprite(canvas.GetRenderer());
    sprite.Draw(ScreenPlacement(10, 10, 6, 4));
    EXPECT_EQ(canvas.ReadPixel(10, 10), kBlack);
    // A zero-sized fill creates no texture.
    sprite.Fill(0, 0, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(sprite.GetTexture(), nullptr);
    EXPECT_EQ(sprite.GetWidth(), 0u);
}

TEST_F(SpriteTest, LoadFileKeepsTheSelectedCell) {
    // A 4 x 2 picture cut into a 4 x 2 grid gives 1-pixel cells; (3, 1) is the last cell.
    const std::string sheet = pictures.Write("grid.png", 4, 2, [](int, int) { return kWhite; });
    lumo::Sprite sprite(canvas.GetRenderer());
    Load(sprite, sheet, 4, 2);
    sprite.SelectSubsprite(3, 1);
    sprite.DeleteTexture();
    Load(sprite, sheet, 4, 2);
    EXPECT_EQ(sprite.GetSelectedX(), 3u);
    EXPECT_EQ(sprite.GetSelectedY(), 1u);
}

TEST_F(SpriteTest, ProgrammingErrorsStopTheProgram) {
    lumo::Sprite sprite(canvas.GetRenderer());
    // Each EXPECT_DEATH runs its statement in a child process and matches the failed assertion's
    // text. The checks are zero columns, loading while a texture is held, and selecting outside a
    // 2 x 1 grid.
    EXPECT_DEATH(Load(sprite, white, 0, 1), "xSubsprites >= 1");
    Load(sprite, white, 2, 1);
    EXPECT_DEATH(Load(sprite, white), "texture == nullptr");
    EXPECT_DEATH(sprite.SelectSubsprite(2, 0), "x < xSubsprites");
    EXPECT_DEATH(sprite.SelectSubsprite(0, 1), "y < ySubsprites");
}

TEST_F(SpriteTest, WorldDrawProjectsThroughTheCamera) {
    lumo::Sprite sprite(canvas.GetRenderer());
    Load(sprite, white);
    const lumo::Rectangle viewport(0, 0, 128, 64);
    lumo::Camera camera;
    camera.fieldOfView = lumo::_PI / 2;
    camera.spatial.z = 64.0f / 20.0f;  // 20 pixels per metre on the ground
    lumo::Spatial world;
    world.position = lumo::Vector2(1.0f, 0.0f);
    world.scale = lumo::Vector2(0.4f, 0.4f);

    // 1 m right of the centre at 20 pixels per metre: an 8 x 8 square centred on (84, 32).
    sprite.Draw(world, viewport, camera);
    EXPECT_EQ(canvas.ReadPixel(80, 28), kWhite);
    EXPECT_EQ(canvas.ReadPixel(87, 35), kWhite);
    EXPECT_EQ(canvas.ReadPixel(79, 32), kBlack);
    EXPECT_EQ(canvas.ReadPixel(88, 32), kBlack);
}

}  // namespace
