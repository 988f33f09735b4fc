#include "framebenchmark.h"

#include <gtest/gtest.h>

#include "common/pendratestgame.h"

namespace {

// Over one whole cycle the script walks every way and dashes, never holds opposite arrows (which
// would cancel out and leave the player standing) and never stands still.
TEST(FrameBenchmark, ScriptedKeysWalkEveryWayAndDash) {
    bool walked[4] = {false, false, false, false};
    unsigned int dashes = 0;
    for (unsigned int frame = 0; frame < 6 * 45 * 70; ++frame) {
        const ScriptedKeys keys = GetScriptedKeys(frame);
        SCOPED_TRACE(frame);
        EXPECT_FALSE(keys.left && keys.right);
        EXPECT_FALSE(keys.up && keys.down);
        EXPECT_TRUE(keys.left || keys.right || keys.up || keys.down);
        walked[0] |= keys.left;
        walked[1] |= keys.right;
        walked[2] |= keys.up;
        walked[3] |= keys.down;
        dashes += keys.dash ? 1 : 0;
        // A dash is a tap: released in the frame after.
        EXPECT_FALSE(keys.dash && GetScriptedKeys(frame + 1).dash);
    }
    EXPECT_TRUE(walked[0] && walked[1] && walked[2] && walked[3]);
    EXPECT_EQ(6u * 45u, dashes);
}

TEST(FrameBenchmark, RunsTheArenaForTheFramesWithoutTheMenu) {
    PendraTestGame game;
    const lumo::FrameStatistics statistics = RunFrameBenchmark(game, 40);
    EXPECT_EQ(40u, statistics.frames);
    EXPECT_EQ(40u, game.GetPhysicsTimeStepsDone());
    EXPECT_EQ(STATE_SKIRMO, game.GetCurrentState());
    EXPECT_EQ(nullptr, game.GetGui()->GetActivePage());
    EXPECT_GT(statistics.mean_ms, 0.0);
}

}  // namespace
