/*
 * Checks the dash move's speed curve, lethal window, end time and travel. Each check builds a
 * dash, jumps it forward in one step to a chosen elapsed time, then reads the frame of the next 8
 * ms step. Every step passes an empty frame and zero input, since the dash sets its own velocity
 * and angle from the direction and starting velocity given at construction.
 */
#include "minigame_skirmo/skirmodashmove.h"

#include <gtest/gtest.h>

namespace {
const float _TOLERANCE = 1e-4f;

// A dash whose elapsed time is e, reached in one step.
SkirmoDashMove DashAt(unsigned int e, const lumo::Vector2& direction,
                      const lumo::Vector2& initialVelocity) {
    // A zero elapsed time skips the step, so DashAt(0, ...) leaves the dash untouched and the next
    // frame is its very first.
    SkirmoDashMove dash(direction, initialVelocity);
    if (e > 0) {
        dash.StepTime(SkirmoMoveFrame(), lumo::Vector2(), e);
    }
    return dash;
}

SkirmoMoveFrame NextFrame(SkirmoDashMove& dash) {
    // Each call advances the dash by a further 8 ms, so repeated calls walk it through its whole
    // course.
    return dash.StepTime(SkirmoMoveFrame(), lumo::Vector2(), 8);
}
}  // namespace

TEST(SkirmoDashMove, StartsFromRestAndPeaksAtThirteenHalfWay) {
    SkirmoDashMove first = DashAt(0, lumo::Vector2(1.0f, 0.0f), lumo::Vector2(0.0f, 0.0f));
    SkirmoMoveFrame start = NextFrame(first);
    EXPECT_NEAR(start.velocity.x, 0.0f, _TOLERANCE);
    EXPECT_NEAR(start.velocity.y, 0.0f, _TOLERANCE);
    EXPECT_NEAR(start.angle, 0.0f, _TOLERANCE);

    SkirmoDashMove middle = DashAt(400, lumo::Vector2(1.0f, 0.0f), lumo::Vector2(0.0f, 0.0f));
    SkirmoMoveFrame peak = NextFrame(middle);
    EXPECT_NEAR(peak.velocity.x, 13.0f, _TOLERANCE);
    EXPECT_NEAR(peak.velocity.y, 0.0f, _TOLERANCE);
}

TEST(SkirmoDashMove, ResidualVelocityDecaysAtThirtyMetresPerSecondSquared) {
    const lumo::Vector2 up(0.0f, 1.0f);
    const lumo::Vector2 moving(5.0f, 0.0f);
    SkirmoDashMove early = DashAt(96, up, moving);
    SkirmoMoveFrame atEarly = NextFrame(early);
    // The starting 5 m/s across the dash loses 30 m/s² over the 96 ms reached so far: 5 - 30 ×
    // 0.096 = 2.12. So the frame shows the time before this step's own 8 ms.
    EXPECT_NEAR(atEarly.velocity.x, 2.12f, _TOLERANCE);
    EXPECT_GT(atEarly.velocity.y, 0.0f);
    // The angle follows the dash direction (0, 1), not the mostly sideways velocity.
    EXPECT_NEAR(atEarly.angle, 1.5707964f, _TOLERANCE);

    SkirmoDashMove later = DashAt(168, up, moving);
    // 5 m/s is used up after 5 / 30 ≈ 167 ms, so at 168 ms the residual part is zero rather than
    // negative.
    EXPECT_NEAR(NextFrame(later).velocity.x, 0.0f, _TOLERANCE);
}

TEST(SkirmoDashMove, IgnoresTheIncomingFrame) {
    SkirmoDashMove dash(lumo::Vector2(1.0f, 0.0f), lumo::Vector2(0.0f, 0.0f));
    SkirmoMoveFrame fast;
    fast.velocity = lumo::Vector2(100.0f, -50.0f);
    fast.angle = 3.0f;
    SkirmoMoveFrame result = dash.StepTime(fast, lumo::Vector2(0.0f, 1.0f), 8);
    EXPECT_EQ(result.velocity, lumo::Vector2(0.0f, 0.0f));
    EXPECT_NEAR(result.angle, 0.0f, _TOLERANCE);
}

TEST(SkirmoDashMove, IsLethalStrictlyBetween160And640Milliseconds) {
    // The bounds 160 and 640 are themselves harmless, while their nearest 8 ms neighbours inside,
    // 168 and 632, are lethal.
    const struct {
        unsigned int elapsed_ms;
        bool lethal;
    } cases[] = {{0, false},  {160, false}, {168, true}, {400, true},
                 {632, true}, {640, false}, {800, false}};
    for (const auto& c : cases) {
        SkirmoDashMove dash = DashAt(c.elapsed_ms, lumo::Vector2(1.0f, 0.0f), lumo::Vector2());
        EXPECT_EQ(dash.IsLethal(), c.lethal) << "at " << c.elapsed_ms << " ms";
    }
}

TEST(SkirmoDashMove, CompletesAfterMoreThan800Milliseconds) {
    EXPECT_FALSE(DashAt(800, lumo::Vector2(1.0f, 0.0f), lumo::Vector2()).IsComplete());
    // 808 is the first 8 ms step past 800; at exactly 800 the dash still counts as running.
    EXPECT_TRUE(DashAt(808, lumo::Vector2(1.0f, 0.0f), lumo::Vector2()).IsComplete());
    EXPECT_EQ(DashAt(0, lumo::Vector2(1.0f, 0.0f), lumo::Vector2()).GetType(), MOVE_DASH);
}

TEST(SkirmoDashMove, CarriesTheCharacterAboutThreeAndAHalfMetres) {
    SkirmoDashMove dash(lumo::Vector2(1.0f, 0.0f), lumo::Vector2(0.0f, 0.0f));
    float distance = 0.0f;
    while (!dash.IsComplete()) {
        // Each 8 ms frame moves the character velocity × 0.008 m along x, and the loop stops after
        // the step that first makes IsComplete true.
        distance += NextFrame(dash).velocity.x * 0.008f;
    }
    EXPECT_NEAR(distance, 3.5f, 0.1f);
}
