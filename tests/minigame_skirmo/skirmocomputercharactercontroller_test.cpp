/*
 * Checks how a computer-controlled defender steers. First, CalculateDefenderForce and
 * DecideDefenderIntent are tested as plain functions of positions. Then a
 * SkirmoComputerCharacterController drives the first defender in a SkirmoArena. The force is a
 * weighted sum of pulls divided by the sum of the weights: a centre pull of 0.5, an attacker pull
 * of 0.8 for the leader or 0.6 for a follower, and a push from each fellow defender within 5 m.
 * The intent normalizes that force into a walk direction, and only the leader dashes at an
 * attacker closer than 3 m. The arena tests check that the controller feeds the same numbers into
 * the character.
 */
#include "minigame_skirmo/skirmocomputercharactercontroller.h"

#include <gtest/gtest.h>

#include "minigame_skirmo/skirmotestgame.h"

namespace {
const float _TOLERANCE = 1e-3f;

void ExpectNear(const lumo::Vector2& actual, const lumo::Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, _TOLERANCE) << actual;
    EXPECT_NEAR(actual.y, expected.y, _TOLERANCE) << actual;
}

const lumo::Vector2 _OWN(5.0f, 0.0f);
const lumo::Vector2 _FAR_ATTACKER(5.0f, 10.0f);
}  // namespace

TEST(SkirmoComputerCharacterController, LoneLeadingDefenderWalksBetweenCentreAndAttacker) {
    ExpectNear(CalculateDefenderForce(_OWN, _FAR_ATTACKER, true, {}),
               lumo::Vector2(-0.385f, 0.615f));
    SkirmoDefenderIntent intent = DecideDefenderIntent(_OWN, _FAR_ATTACKER, true, {});
    // Normalizing (-0.385, 0.615), whose length is 0.725, gives (-0.530, 0.848).
    ExpectNear(intent.walkDirection, lumo::Vector2(-0.530f, 0.848f));
    EXPECT_FALSE(intent.dash);
}

TEST(SkirmoComputerCharacterController, FollowerIsPulledLessTowardsTheAttacker) {
    ExpectNear(CalculateDefenderForce(_OWN, _FAR_ATTACKER, false, {}),
               lumo::Vector2(-0.5f / 1.1f, 0.6f / 1.1f));
}

TEST(SkirmoComputerCharacterController, FellowDefendersPushWithinFiveMetres) {
    const lumo::Vector2 alone = CalculateDefenderForce(_OWN, _FAR_ATTACKER, false, {});
    // A defender 5 m away gets a weight of (1 - 5 / 5)^2 = 0, so the force equals the force with
    // no fellow defenders.
    ExpectNear(CalculateDefenderForce(_OWN, _FAR_ATTACKER, false, {lumo::Vector2(10.0f, 0.0f)}),
               alone);
    // 2.5 m away: weight (1 - 2.5 / 5)^2 = 0.25, pushing along -x.
    ExpectNear(CalculateDefenderForce(_OWN, _FAR_ATTACKER, false, {lumo::Vector2(7.5f, 0.0f)}),
               lumo::Vector2(-0.75f / 1.35f, 0.6f / 1.35f));
}

TEST(SkirmoComputerCharacterController, NearlyCancellingPullsStandStill) {
    // Centre pull (-0.5, 0) against attacker pull (0.6, 0): the mean is 0.09 long.
    SkirmoDefenderIntent intent = DecideDefenderIntent(_OWN, lumo::Vector2(10.0f, 0.0f), false, {});
    // (0.1, 0) / 1.1 has a length of about 0.09. This falls below the cut-off, and the walk
    // direction comes out as exactly zero.
    EXPECT_EQ(intent.walkDirection, lumo::Vector2(0.0f, 0.0f));
}

TEST(SkirmoComputerCharacterController, OnlyTheLeaderDashesAndOnlyWithinThreeMetres) {
    const struct {
        float distance;
        bool leading;
        bool dash;
    } cases[] = {{2.9f, true, true}, {3.0f, true, false}, {1.0f, false, false}};
    for (const auto& c : cases) {
        const lumo::Vector2 attacker = _OWN + lumo::Vector2(0.0f, c.distance);
        SkirmoDefenderIntent intent = DecideDefenderIntent(_OWN, attacker, c.leading, {});
        EXPECT_EQ(intent.dash, c.dash) << c.distance << " m, leading " << c.leading;
        if (c.dash) {
            ExpectNear(intent.dashDirection, lumo::Vector2(0.0f, 1.0f));
        }
    }
}

namespace {
// The minigame's first defender steered by a controller of its own.
class SkirmoComputerCharacterControllerTest : public ::testing::Test, public SkirmoArena {
protected:
    SkirmoComputerCharacterControllerTest()
        : self(defenders[0]), controller(&game, minigame.get(), defenders[0]) {}

    // The two other defenders far from self and from the attacker.
    void ParkOthers() {
        // Both spots are more than 5 m from (5, 0), so the other defenders add no push.
        Place(defenders[1], lumo::Vector2(-10.0f, -10.0f));
        Place(defenders[2], lumo::Vector2(-12.0f, -4.0f));
    }

    SkirmoCharacter* self;
    SkirmoComputerCharacterController controller;
};
}  // namespace

TEST_F(SkirmoComputerCharacterControllerTest, LoneDefenderWalksBetweenCentreAndAttacker) {
    ParkOthers();
    Place(self, _OWN);
    Place(attacker, _FAR_ATTACKER);
    controller.StepPhysicsTime();
    // These are the same numbers as the plain-function case: the controller sets the input
    // direction and does not request any other move.
    ExpectNear(self->GetInputDirection(), lumo::Vector2(-0.530f, 0.848f));
    EXPECT_EQ(self->GetActiveMoveType(), MOVE_WALK);
}

TEST_F(SkirmoComputerCharacterControllerTest, OnlyTheLeadingDefenderLungesWithinThreeMetres) {
    // The clock is advanced so that a dash would be granted, which means any refusal below comes
    // from the controller's choice, not the cool-down.
    game.RunUntilPhysicsTime(1208);
    ParkOthers();
    Place(attacker, lumo::Vector2(8.0f, 0.0f));

    Place(self, lumo::Vector2(8.0f, 3.0f));
    controller.StepPhysicsTime();
    EXPECT_EQ(self->GetActiveMoveType(), MOVE_WALK);

    // Another defender is nearer to the attacker and leads.
    Place(self, lumo::Vector2(8.0f, 1.0f));
    // At (8, -0.5) defenders[1] is 0.5 m from the attacker, against 1 m for self, so self is a
    // follower and does not dash.
    Place(defenders[1], lumo::Vector2(8.0f, -0.5f));
    controller.StepPhysicsTime();
    EXPECT_EQ(self->GetActiveMoveType(), MOVE_WALK);

    ParkOthers();
    Place(self, lumo::Vector2(8.0f, 2.9f));
    controller.StepPhysicsTime();
    EXPECT_EQ(self->GetActiveMoveType(), MOVE_DASH);
    // This loop runs 51 steps, reaching the dash's 13 m/s peak towards the attacker below self,
    // along -y.
    for (int step = 0; step <= 50; ++step) {
        self->StepPhysicsTime();
    }
    ExpectNear(self->GetCurrentMotionXY(), lumo::Vector2(0.0f, -13.0f));
}
