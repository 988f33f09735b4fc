#include "minigame_skirmo/skirmoplayercharactercontroller.h"

#include <gtest/gtest.h>

namespace {
const float _TOLERANCE = 1e-6f;

void ExpectNear(const lumo::Vector2& actual, const lumo::Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, _TOLERANCE) << actual;
    EXPECT_NEAR(actual.y, expected.y, _TOLERANCE) << actual;
}
}  // namespace

TEST(SkirmoPlayerCharacterController, RightArrowWalksTowardsScreenRight) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(1.0f, 0.0f), false, lumo::Vector2()),
               lumo::Vector2(0.7071068f, -0.7071068f));
}

TEST(SkirmoPlayerCharacterController, NoInputStandsStill) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), false, lumo::Vector2()),
               lumo::Vector2(0.0f, 0.0f));
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), true, lumo::Vector2()),
               lumo::Vector2(0.0f, 0.0f));
}

TEST(SkirmoPlayerCharacterController, SlightStickTiltWalksAtFullSpeed) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), true, lumo::Vector2(0.05f, 0.0f)),
               lumo::Vector2(0.7071068f, -0.7071068f));
}

TEST(SkirmoPlayerCharacterController, KeyboardAndStickAddUp) {
    ExpectNear(
        CalculatePlayerWalkDirection(lumo::Vector2(1.0f, 0.0f), true, lumo::Vector2(0.0f, 1.0f)),
        lumo::Vector2(1.0f, 0.0f));
}

TEST(SkirmoPlayerCharacterController, StickIsIgnoredWithoutController) {
    ExpectNear(CalculatePlayerWalkDirection(lumo::Vector2(), false, lumo::Vector2(1.0f, 0.0f)),
               lumo::Vector2(0.0f, 0.0f));
}
