/*
 * Draws one bevelled rectangle with the menu style's idle colours. It then checks pixels at each
 * corner, along each strip and inside, plus the blend mode left on the renderer.
 */
#include "lumo/gui/shadedrectanglerenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testgame.h"
#include "lumo/gui/testpages.h"
#include "lumo/gui/testpixels.h"

namespace {

using namespace lumo::gui;

// Expected colours; the names say which part of the bevel each one marks.
const Rgba _FILL = {102, 114, 127, 255};
const Rgba _LIGHT = {178, 191, 204, 255};
const Rgba _DARK = {38, 45, 53, 255};
const Rgba _BACKGROUND = {0, 0, 0, 255};

struct PixelCase {
    std::string name;
    int x;
    int y;
    Rgba expected;
};

// An idle menu button at internal (70, 30), 176 × 17, covers context x 140 … 491 and
// y 60 … 93 at 2 context pixels per internal pixel, with 2-pixel edges.
TEST(ShadedRectangleRenderer, DrawsFiveFillsOfABevelAtPixelRatioTwo) {
    TestGame game;
    game.SetInternalResolution(320, 180);
    ASSERT_EQ(game.GetContextPixelsPerInternalPixel(), 2u);
    SDL_Renderer* renderer = game.GetSDLRenderer();
    ClearToBlack(renderer);
    ShadedRectangleRenderer rectangles(&game);

    // Internal x 70 … 245 doubles to context 140 … 491, and internal y 30 … 46 doubles to 60 … 93.
    rectangles.Draw(lumo::SignedRectangle(70, 30, 176, 17), MakeMenuStyle().buttonIdleColors);

    // The light strips stop two pixels short of the top-right and bottom-left corners, which keep
    // the fill, while the dark strips take the bottom-right corner. The top strip ends at x 489
    // and the left strip at y 91; the bottom strip starts at x 142 and the right strip at y 62.
    const std::vector<PixelCase> cases = {
        {"top-left corner is light", 140, 60, _LIGHT},
        {"inner top-left corner is light", 141, 61, _LIGHT},
        {"top strip", 300, 61, _LIGHT},
        {"end of the top strip", 489, 60, _LIGHT},
        {"top-right corner keeps the fill", 490, 60, _FILL},
        {"inner top-right corner keeps the fill", 491, 61, _FILL},
        {"left strip", 141, 75, _LIGHT},
        {"end of the left strip", 140, 91, _LIGHT},
        {"bottom-left corner keeps the fill", 140, 92, _FILL},
        {"inner bottom-left corner keeps the fill", 141, 93, _FILL},
        {"start of the bottom strip", 142, 92, _DARK},
        {"bottom strip", 300, 93, _DARK},
        {"bottom-right corner is dark", 491, 93, _DARK},
        {"start of the right strip", 490, 62, _DARK},
        {"right strip", 491, 80, _DARK},
        {"inside next to the top-left corner", 142, 62, _FILL},
        {"inside", 300, 75, _FILL},
        {"inside next to the bottom-right corner", 489, 91, _FILL},
        {"left of it", 139, 70, _BACKGROUND},
        {"right of it", 492, 70, _BACKGROUND},
        {"above it", 200, 59, _BACKGROUND},
        {"below it", 200, 94, _BACKGROUND},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRendererPixel(renderer, c.x, c.y), c.expected);
    }
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &blendMode);
    // ClearToBlack set no blending, so this shows that Draw leaves blending on.
    EXPECT_EQ(blendMode, SDL_BLENDMODE_BLEND);
}

}  // namespace
