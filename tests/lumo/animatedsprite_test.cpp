/*
 * Tests AnimatedSprite's timing, sequence switching and assertion failures on a 4 x 2 sheet of
 * blank cells written to a temporary PNG. Members are built in declaration order, so the canvas's
 * renderer and the written sheet exist before the sprite is made from that renderer; the
 * constructor body then loads the sheet and adds the two sequences.
 */
#include "lumo/animatedsprite.h"

#include "common/softwarecanvas.h"
#include "common/temppictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A sprite on a 4 x 2 grid playing [(0, 0, 100 ms), (1, 0, 100 ms)] as sequence 0 and
// [(2, 1, 50 ms), (3, 1, 50 ms)] as sequence 1.
class AnimatedSpriteTest : public testing::Test {
protected:
    AnimatedSpriteTest() {
        sprite.LoadFile(sheet, lumo::FILTER_NEAREST, 4, 2);
        sprite.AddSequence({{0, 0, 100}, {1, 0, 100}});
        sprite.AddSequence({{2, 1, 50}, {3, 1, 50}});
    }

    // Checks the frame index, the time spent in it and the grid cell chosen for drawing.
    void ExpectShowing(unsigned int frame, unsigned int elapsed_ms, unsigned int x,
                       unsigned int y) const {
        EXPECT_EQ(sprite.GetCurrentFrame(), frame);
        EXPECT_EQ(sprite.GetElapsed_ms(), elapsed_ms);
        EXPECT_EQ(sprite.GetSelectedX(), x);
        EXPECT_EQ(sprite.GetSelectedY(), y);
    }

    SoftwareCanvas canvas;
    TempPictures pictures;
    // Every pixel is zero, since the tests look only at which cell is chosen, not at its colours.
    std::string sheet = pictures.Write("sheet.png", 4, 2, [](int, int) { return Rgba(); });
    lumo::AnimatedSprite sprite{canvas.GetRenderer()};
};

TEST_F(AnimatedSpriteTest, StepTimeCarriesTheExcessIntoTheNextFrame) {
    struct Case {
        std::vector<unsigned int> steps_ms;
        unsigned int frame;
        unsigned int elapsed_ms;
    };
    // A frame whose time is exactly used up stays shown, so 1000 ms runs nine 100 ms frames and
    // ends in frame 1 with 100 ms, not back in frame 0 with 0; 250 ms is one 200 ms loop plus 50
    // ms in frame 0.
    const Case cases[] = {
        {{0}, 0, 0},       {{100}, 0, 100},  // a frame whose time is exactly used up stays
        {{101}, 1, 1},     {{250}, 0, 50},   // 0 -> 1 after 100 ms, 1 -> 0 after 200 ms
        {{60, 60}, 1, 20}, {{100, 1}, 1, 1}, {{1000}, 1, 100},  // several loops in one step
    };
    for (const Case& c : cases) {
        // Each case gets its own sprite so that time stepped in one case does not carry into the
        // next.
        lumo::AnimatedSprite fresh(canvas.GetRenderer());
        fresh.LoadFile(sheet, lumo::FILTER_NEAREST, 4, 2);
        fresh.AddSequence({{0, 0, 100}, {1, 0, 100}});
        for (unsigned int step_ms : c.steps_ms) {
            fresh.StepTime(step_ms);
        }
        EXPECT_EQ(fresh.GetCurrentFrame(), c.frame)
            << "after " << testing::PrintToString(c.steps_ms);
        EXPECT_EQ(fresh.GetElapsed_ms(), c.elapsed_ms)
            << "after " << testing::PrintToString(c.steps_ms);
        // The chosen column equals the frame index because sequence 0 uses cells at x = 0 and x =
        // 1.
        EXPECT_EQ(fresh.GetSelectedX(), c.frame) << "the cell follows the frame";
    }
}

TEST_F(AnimatedSpriteTest, AddSequenceReturnsItsIndex) {
    // The fixture already added sequences 0 and 1, so this one is number 2.
    EXPECT_EQ(sprite.AddSequence({{0, 1, 10}}), 2u);
}

TEST_F(AnimatedSpriteTest, SelectingThePlayingSequenceKeepsItsFrameAndTime) {
    // 130 ms puts sequence 0 in frame 1 with 30 ms; reselecting it changes nothing.
    sprite.StepTime(130);
    sprite.SelectSequence(0);
    ExpectShowing(1, 30, 1, 0);
}

TEST_F(AnimatedSpriteTest, SelectingAnotherSequenceRestartsItAtTheNextStep) {
    sprite.StepTime(130);
    sprite.SelectSequence(1);
    EXPECT_EQ(sprite.GetCurrentSequence(), 1u);
    // The cell shown changes only when time is stepped.
    ExpectShowing(0, 0, 1, 0);
    // A zero step is enough to show sequence 1's first cell (2, 1); 70 ms then uses up its 50 ms
    // frame and leaves 20 ms in the second, cell (3, 1).
    sprite.StepTime(0);
    ExpectShowing(0, 0, 2, 1);
    sprite.StepTime(70);
    ExpectShowing(1, 20, 3, 1);

    sprite.SelectSequence(0);
    sprite.StepTime(10);
    ExpectShowing(0, 10, 0, 0);
}

TEST_F(AnimatedSpriteTest, MisuseStopsTheProgram) {
    // Each death test matches the text of the failed assertion, with parentheses escaped for the
    // regular expression.
    EXPECT_DEATH(sprite.AddSequence({}), "!frames.empty\\(\\)");
    EXPECT_DEATH(sprite.AddSequence({{0, 0, 0}, {1, 0, 0}}), "TotalDuration_ms");
    EXPECT_DEATH(sprite.SelectSequence(2), "index < sequences.size\\(\\)");
    // Column 4 lies outside the four columns 0 to 3, and it is checked only when a step makes that
    // frame the one shown.
    EXPECT_DEATH(
        {
            sprite.AddSequence({{4, 0, 10}});
            sprite.SelectSequence(2);
            sprite.StepTime(1);
        },
        "x < xSubsprites");

    // A sprite with no sequence at all fails as soon as time is stepped.
    lumo::AnimatedSprite empty(canvas.GetRenderer());
    EXPECT_DEATH(empty.StepTime(1), "currentSequence < sequences.size\\(\\)");
}

}  // namespace
