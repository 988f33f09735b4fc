#include "world/circleseparation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kTolerance = 1e-5f;

CollisionCircle Circle(float x, float y, float radius = 0.45f, float mass = 1.0f) {
    CollisionCircle circle;
    circle.position = lumo::Vector2(x, y);
    circle.radius = radius;
    circle.mass = mass;
    return circle;
}

void ExpectNear(const lumo::Vector2& actual, const lumo::Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << actual;
}

struct PairCase {
    const char* name;
    CollisionCircle a;
    CollisionCircle b;
    lumo::Vector2 expectedA;
    lumo::Vector2 expectedB;
};

}  // namespace

TEST(CircleSeparation, OverlappingPairsMoveByTheirMassShare) {
    const PairCase cases[] = {
        // Overlap 0.4 halved to 0.2, not removed: the circles end 0.7 apart.
        {"equal masses", Circle(0, 0), Circle(0.5f, 0), {-0.1f, 0}, {0.6f, 0}},
        {"heavier first moves less",
         Circle(0, 0, 0.45f, 3),
         Circle(0.5f, 0, 0.45f, 1),
         {-0.05f, 0},
         {0.65f, 0}},
        {"heavier second moves less",
         Circle(0, 0, 0.45f, 1),
         Circle(0.5f, 0, 0.45f, 3),
         {-0.15f, 0},
         {0.55f, 0}},
        {"coincident centres part along x", Circle(2, 3), Circle(2, 3), {1.775f, 3}, {2.225f, 3}},
        {"masses adding up to 0 share evenly",
         Circle(0, 0, 0.45f, 0),
         Circle(0.5f, 0, 0.45f, 0),
         {-0.1f, 0},
         {0.6f, 0}},
        {"diagonal", Circle(0, 0, 1.0f), Circle(0.6f, 0.8f, 1.0f), {-0.15f, -0.2f}, {0.75f, 1.0f}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CollisionCircle> circles = {c.a, c.b};
        const std::vector<CircleCouple> couples = SeparateCircles(circles);
        ASSERT_EQ(couples.size(), 1u);
        EXPECT_EQ(couples[0].first, 0u);
        EXPECT_EQ(couples[0].second, 1u);
        ExpectNear(circles[0].position, c.expectedA);
        ExpectNear(circles[1].position, c.expectedB);
    }
}

TEST(CircleSeparation, TouchingOrApartCirclesStay) {
    const CollisionCircle a = Circle(0, 0, 0.5f);
    for (float x : {1.0f, 1.5f}) {
        const CollisionCircle b = Circle(x, 0, 0.5f);
        std::vector<CollisionCircle> circles = {a, b};
        EXPECT_TRUE(SeparateCircles(circles).empty()) << x;
        EXPECT_EQ(circles[0].position, a.position);
        EXPECT_EQ(circles[1].position, b.position);
    }
}

TEST(CircleSeparation, CircleWithTwoPartnersTakesTheMeanProposal) {
    // The middle circle overlaps both neighbours by 0.1, which do not overlap each other.
    std::vector<CollisionCircle> circles = {Circle(-0.8f, 0), Circle(0, 0), Circle(0, 0.8f)};

    const std::vector<CircleCouple> couples = SeparateCircles(circles);

    ASSERT_EQ(couples.size(), 2u);
    EXPECT_EQ(couples[0].first, 0u);
    EXPECT_EQ(couples[0].second, 1u);
    EXPECT_EQ(couples[1].first, 1u);
    EXPECT_EQ(couples[1].second, 2u);
    // Proposals for the middle circle: (0.025, 0) from the left pair, (0, -0.025) from the top.
    ExpectNear(circles[1].position, {0.0125f, -0.0125f});
    ExpectNear(circles[0].position, {-0.825f, 0});
    ExpectNear(circles[2].position, {0, 0.825f});
}

TEST(CircleSeparation, FewerThanTwoCirclesFindNothing) {
    std::vector<CollisionCircle> none;
    EXPECT_TRUE(SeparateCircles(none).empty());
    std::vector<CollisionCircle> one = {Circle(0, 0)};
    EXPECT_TRUE(SeparateCircles(one).empty());
    EXPECT_EQ(one[0].position, lumo::Vector2(0, 0));
}
