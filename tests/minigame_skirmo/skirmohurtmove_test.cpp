/*
 * Checks the hurt move, which pushes the character along the hit direction at 15 m/s, fading with
 * the cube of the time left over 800 ms. Meanwhile the character faces back toward the hitter. The
 * first test shows that neither the incoming frame nor the input changes the move's frame.
 */
#include "minigame_skirmo/skirmohurtmove.h"

#include <gtest/gtest.h>

namespace {
const float _TOLERANCE = 1e-4f;
}  // namespace

TEST(SkirmoHurtMove, StartsAtFifteenFacingTheHitter) {
    SkirmoHurtMove hurt(lumo::Vector2(1.0f, 0.0f));
    SkirmoMoveFrame incoming;
    incoming.velocity = lumo::Vector2(-3.0f, 7.0f);
    SkirmoMoveFrame result = hurt.StepTime(incoming, lumo::Vector2(0.0f, 1.0f), 8);
    EXPECT_NEAR(result.velocity.x, 15.0f, _TOLERANCE);
    EXPECT_NEAR(result.velocity.y, 0.0f, _TOLERANCE);
    // π: facing opposite the push direction (1, 0), back toward the hitter.
    EXPECT_NEAR(result.angle, 3.1415927f, _TOLERANCE);
    EXPECT_EQ(hurt.GetType(), MOVE_HURT);
}

TEST(SkirmoHurtMove, FadesWithTheCubeOfTheRemainingTime) {
    SkirmoHurtMove hurt(lumo::Vector2(0.0f, -1.0f));
    hurt.StepTime(SkirmoMoveFrame(), lumo::Vector2(), 400);
    SkirmoMoveFrame result = hurt.StepTime(SkirmoMoveFrame(), lumo::Vector2(), 8);
    // After 400 of 800 ms half the time is left, and 0.5³ = 0.125 of 15 m/s remains.
    EXPECT_NEAR(result.velocity.y, -15.0f * 0.125f, _TOLERANCE);
    // With the push along (0, -1), facing back gives π/2.
    EXPECT_NEAR(result.angle, 1.5707964f, _TOLERANCE);
}

TEST(SkirmoHurtMove, CompletesAfterMoreThan800Milliseconds) {
    SkirmoHurtMove hurt(lumo::Vector2(1.0f, 0.0f));
    hurt.StepTime(SkirmoMoveFrame(), lumo::Vector2(), 800);
    EXPECT_FALSE(hurt.IsComplete());
    hurt.StepTime(SkirmoMoveFrame(), lumo::Vector2(), 8);
    EXPECT_TRUE(hurt.IsComplete());
}

TEST(SkirmoHurtMove, CarriesTheCharacterAboutThreeMetres) {
    SkirmoHurtMove hurt(lumo::Vector2(1.0f, 0.0f));
    float distance = 0.0f;
    while (!hurt.IsComplete()) {
        distance += hurt.StepTime(SkirmoMoveFrame(), lumo::Vector2(), 8).velocity.x * 0.008f;
    }
    // A speed of 15 × (1 − t/0.8)³ integrated over 0.8 s is 15 × 0.8 / 4 = 3 m, and the sum of 8
    // ms steps lands within 0.1 of that.
    EXPECT_NEAR(distance, 3.0f, 0.1f);
}
