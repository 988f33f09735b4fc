/*
 * Checks the walk move. It steers the given frame's velocity toward the target velocity it was
 * built with at 20 m/s², turns the angle to face that target, and ignores the input passed to
 * StepTime. It lasts a little over 10 ms, after which IsComplete is true.
 */
#include "minigame_skirmo/skirmowalkmove.h"

#include <gtest/gtest.h>

namespace {
const float _TOLERANCE = 1e-5f;
const unsigned int _STEP_MS = 8;

SkirmoMoveFrame Frame(const lumo::Vector2& velocity, float angle) {
    SkirmoMoveFrame frame;
    frame.velocity = velocity;
    frame.angle = angle;
    return frame;
}
}  // namespace

TEST(SkirmoWalkMove, AcceleratesAtTwentyMetresPerSecondSquared) {
    SkirmoWalkMove walk(lumo::Vector2(10.0f, 0.0f));
    SkirmoMoveFrame result =
        walk.StepTime(Frame(lumo::Vector2(0.0f, 0.0f), 2.0f), lumo::Vector2(0.0f, 0.0f), _STEP_MS);
    // 20 m/s² over 8 ms adds 0.16 m/s toward the target (10, 0), and the angle goes straight to
    // the target's 0.
    EXPECT_NEAR(result.velocity.x, 0.16f, _TOLERANCE);
    EXPECT_NEAR(result.velocity.y, 0.0f, _TOLERANCE);
    EXPECT_NEAR(result.angle, 0.0f, _TOLERANCE);
}

TEST(SkirmoWalkMove, KeepsFacingAtRest) {
    SkirmoWalkMove walk(lumo::Vector2(0.0f, 0.0f));
    SkirmoMoveFrame result =
        walk.StepTime(Frame(lumo::Vector2(0.0f, 0.0f), 2.0f), lumo::Vector2(1.0f, 0.0f), _STEP_MS);
    EXPECT_EQ(result.velocity, lumo::Vector2(0.0f, 0.0f));
    // A zero target gives no direction to face, so the incoming angle 2 stays.
    EXPECT_FLOAT_EQ(result.angle, 2.0f);
}

TEST(SkirmoWalkMove, IgnoresGapWithinOneMillimetrePerSecond) {
    SkirmoWalkMove walk(lumo::Vector2(0.0f, 5.0005f));
    SkirmoMoveFrame result =
        walk.StepTime(Frame(lumo::Vector2(0.0f, 5.0f), 0.0f), lumo::Vector2(0.0f, 0.0f), _STEP_MS);
    // The gap of 0.0005 m/s is below 0.001, so the velocity comes back unchanged instead of
    // stepped.
    EXPECT_EQ(result.velocity, lumo::Vector2(0.0f, 5.0f));
}

TEST(SkirmoWalkMove, FollowsItsTargetNotTheInput) {
    SkirmoWalkMove walk(lumo::Vector2(0.0f, -10.0f));
    SkirmoMoveFrame result =
        walk.StepTime(Frame(lumo::Vector2(0.0f, 0.0f), 0.0f), lumo::Vector2(1.0f, 0.0f), _STEP_MS);
    EXPECT_NEAR(result.velocity.x, 0.0f, _TOLERANCE);
    EXPECT_NEAR(result.velocity.y, -0.16f, _TOLERANCE);
    // The angle of (0, -1) comes out as 3π/2, a positive angle, not -π/2.
    EXPECT_NEAR(result.angle, 4.712389f, _TOLERANCE);
}

TEST(SkirmoWalkMove, CompletesAfterMoreThanTenMilliseconds) {
    SkirmoWalkMove walk(lumo::Vector2(0.0f, 0.0f));
    SkirmoMoveFrame frame;
    walk.StepTime(frame, lumo::Vector2(), 10);
    EXPECT_FALSE(walk.IsComplete());
    // 10 ms is not yet past the end; one more millisecond is.
    walk.StepTime(frame, lumo::Vector2(), 1);
    EXPECT_TRUE(walk.IsComplete());
    EXPECT_EQ(walk.GetType(), MOVE_WALK);
}
