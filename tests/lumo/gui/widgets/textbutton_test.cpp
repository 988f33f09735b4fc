/*
 * Tests TextButton drawing: the text sprite is drawn centred on the button at two context pixels
 * per sprite pixel, over the idle button background, and text wider than the button stays centred
 * and runs past both edges. TestTextButton only exposes textSprite so the tests can read the
 * sprite's unscaled size.
 */
#include "lumo/gui/widgets/textbutton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lumo/gui/gui.h"
#include "lumo/gui/testpages.h"
#include "lumo/gui/testpixels.h"
#include "lumo/sprite.h"

namespace {

using namespace lumo::gui;

// The glyph colour FindInk searches for.
const Rgba _TEXT = {229, 229, 255, 255};
// Context pixels by which the ink may sit off the sprite's centre (the glyphs' side bearings).
const double _GLYPH_BEARING_TOLERANCE = 4.0;

class TestTextButton : public TextButton {
public:
    using TextButton::TextButton;
    using TextButton::textSprite;
};

TEST(TextButton, DrawsItsTextCentredAtTheWholePixelScale) {
    WithFont fixture;
    auto button = std::make_shared<TestTextButton>(&fixture.game, &fixture.gui,
                                                   lumo::SignedRectangle(2, 2, 176, 17), "Settings",
                                                   _MENU_FONT_ID);
    // The sprite's unscaled size; the bounds below allow one sprite width or height either side of
    // the centre.
    const int spriteWidth = static_cast<int>(button->textSprite->GetWidth());
    const int spriteHeight = static_cast<int>(button->textSprite->GetHeight());
    ASSERT_GT(spriteWidth, 0);

    // The panel's position: the button sits at internal (72, 32), its centre at (160, 40),
    // which is context (320, 80).
    button->Draw(lumo::SignedCoordinate(70, 30));

    const Ink ink = FindInk(fixture.game.GetSDLRenderer(), _TEXT, 0, 0, 640, 360);
    ASSERT_TRUE(ink.Found());
    EXPECT_GE(ink.left, 320 - spriteWidth);
    EXPECT_LT(ink.right, 320 + spriteWidth);
    EXPECT_GE(ink.top, 80 - spriteHeight);
    EXPECT_LT(ink.bottom, 80 + spriteHeight);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 320.0, _GLYPH_BEARING_TOLERANCE);
    // Ink wider than the unscaled sprite shows it was drawn enlarged.
    EXPECT_GT(ink.right - ink.left + 1, spriteWidth) << "drawn at 2 context pixels per pixel";
    // Context (146, 66) is internal (73, 33), just inside the button's corner at (72, 32), where
    // no glyph lies and the idle background shows.
    EXPECT_EQ(ReadRendererPixel(fixture.game.GetSDLRenderer(), 146, 66), Rgba({102, 114, 127, 255}))
        << "the idle button is drawn below the text";
}

TEST(TextButton, TextWiderThanTheButtonSpillsOverBothSides) {
    WithFont fixture;
    // Internal x 150 … 169: context x 300 … 339.
    auto button = std::make_shared<TestTextButton>(&fixture.game, &fixture.gui,
                                                   lumo::SignedRectangle(150, 80, 20, 17),
                                                   "Start skirmo minigame", _MENU_FONT_ID);
    // With a zero offset the button sits at its own internal (150, 80).
    button->Draw(lumo::SignedCoordinate(0, 0));

    const Ink ink = FindInk(fixture.game.GetSDLRenderer(), _TEXT, 0, 0, 640, 360);
    ASSERT_TRUE(ink.Found());
    // Ink on both sides past the button's context edges 300 and 339 shows the text is centred, not
    // clipped to the button.
    EXPECT_LT(ink.left, 300);
    EXPECT_GT(ink.right, 339);
}

}  // namespace
