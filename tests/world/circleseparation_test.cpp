/*
 * Checks SeparateCircles, which moves overlapping circles apart in place and returns the
 * overlapping index pairs, against hand-worked pairs and against SeparateCirclesAllPairs. The pair
 * cases show that each overlap is halved rather than removed and split by mass share, and that a
 * circle in two pairs moves by the mean of its two proposals. The crowd test builds random circles
 * with degenerate masses, radii and positions, and requires the same pairs in the same order and
 * bit-identical positions over three successive passes.
 */
#include "world/circleseparation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Absolute tolerance for ExpectNear, since the expected decimal positions are not exact in float.
constexpr float kTolerance = 1e-5f;

// The default radius of 0.45 gives two circles 0.5 apart an overlap of 0.9 - 0.5 = 0.4.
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

// Compares floats by bit pattern, so a NaN position matches itself and -0 differs from +0, neither
// of which float equality would give.
uint32_t BitsOf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What a crowd is made of: how many circles, how densely packed, and what may go wrong.
struct CrowdCase {
    const char* name;
    int count;
    // Square side per circle, metres; smaller packs tighter.
    float spacing;
    // When set, one circle sits at a position that is not finite.
    float unplacedCoordinate;
};

// Random circles with the awkward cases mixed in: coincident centres, exactly touching pairs,
// zero and negative masses, zero and negative radii, and circles far from the rest.
std::vector<CollisionCircle> RandomCrowd(const CrowdCase& crowd, std::mt19937& random) {
    // The side grows with the square root of the count, so each circle gets about spacing squared
    // of area; 300 circles at 0.4 give a side near 6.93.
    const float side = crowd.spacing * std::sqrt(static_cast<float>(crowd.count));
    std::uniform_real_distribution<float> coordinate(-side / 2, side / 2);
    std::uniform_real_distribution<float> radius(0.05f, 1.0f);
    // Drawn twice per circle, once to pick a mass and once to pick a special case, so values 0 to
    // 4 make about one circle in four awkward.
    std::uniform_int_distribution<int> kind(0, 19);
    const float masses[] = {1.0f, 0.0f, -1.0f, 2.5f, 0.3f, -0.3f};
    std::vector<CollisionCircle> circles;
    for (int k = 0; k < crowd.count; ++k) {
        CollisionCircle circle = Circle(coordinate(random), coordinate(random), radius(random),
                                        masses[kind(random) % 6]);
        const int what = kind(random);
        if (what == 0 && !circles.empty()) {
            // Copies an earlier centre to make coincident circles.
            circle.position = circles[random() % circles.size()].position;
        } else if (what == 1 && !circles.empty()) {
            const CollisionCircle& other = circles[random() % circles.size()];
            // Puts the centre at the sum of the two radii along x, so the pair just touches.
            circle.position = other.position + lumo::Vector2(other.radius + circle.radius, 0);
        } else if (what == 2) {
            circle.radius = 0.0f;
        } else if (what == 3) {
            circle.radius = -0.2f;
        } else if (what == 4) {
            // Scales the position away from the origin, far from the other circles.
            circle.position *= 1000.0f;
        }
        circles.push_back(circle);
    }
    // Zero means no such circle; otherwise the middle circle gets the NaN or infinite y.
    if (crowd.unplacedCoordinate != 0.0f) {
        circles[circles.size() / 2].position.y = crowd.unplacedCoordinate;
    }
    return circles;
}

struct PairCase {
    const char* name;
    CollisionCircle a;
    CollisionCircle b;
    lumo::Vector2 expectedA;
    lumo::Vector2 expectedB;
};

}  // namespace

// Every case overlaps once, so exactly one couple, 0 then 1, is expected. With mass 3 against 1,
// the removed 0.2 splits as 0.05 and 0.15. Coincident centres overlap by 0.9, so 0.45 is removed
// and each circle moves 0.225.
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
        // Copied into a vector because SeparateCircles moves the circles in place.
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
    // At x = 1 the distance equals the sum of the radii, which counts as no overlap, and the
    // positions must stay exact.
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
    // Each outer circle is in one pair only, so it takes its full 0.025 step.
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

TEST(CircleSeparation, BroadPhaseMatchesEveryPairToTheBit) {
    const float infinity = std::numeric_limits<float>::infinity();
    const CrowdCase crowds[] = {
        {"two", 2, 0.5f, 0.0f},
        {"few", 9, 0.6f, 0.0f},
        {"packed", 300, 0.4f, 0.0f},
        {"sparse", 300, 3.0f, 0.0f},
        {"big", 1000, 0.6f, 0.0f},
        {"not a number", 60, 0.6f, std::numeric_limits<float>::quiet_NaN()},
        {"infinitely far", 60, 0.6f, infinity},
    };
    // Fixed seed, with one generator shared across all crowds, so each crowd depends on those
    // drawn before it.
    std::mt19937 random(14);
    for (const CrowdCase& crowd : crowds) {
        for (int trial = 0; trial < 5; ++trial) {
            SCOPED_TRACE(std::string(crowd.name) + " trial " + std::to_string(trial));
            std::vector<CollisionCircle> everyPair = RandomCrowd(crowd, random);
            // Both copies start the same; from here on each function works only on its own copy.
            std::vector<CollisionCircle> broadPhase = everyPair;
            // Later passes start from separated, irregular positions.
            for (int pass = 0; pass < 3; ++pass) {
                // Each pass starts from the positions the previous one left, so later passes agree
                // only if the earlier ones matched bit for bit.
                const std::vector<CircleCouple> expected = SeparateCirclesAllPairs(everyPair);
                const std::vector<CircleCouple> actual = SeparateCircles(broadPhase);
                ASSERT_EQ(actual.size(), expected.size()) << "pass " << pass;
                for (std::size_t k = 0; k < expected.size(); ++k) {
                    ASSERT_EQ(actual[k].first, expected[k].first) << "pass " << pass;
                    ASSERT_EQ(actual[k].second, expected[k].second) << "pass " << pass;
                }
                for (std::size_t k = 0; k < everyPair.size(); ++k) {
                    ASSERT_EQ(BitsOf(broadPhase[k].position.x), BitsOf(everyPair[k].position.x));
                    ASSERT_EQ(BitsOf(broadPhase[k].position.y), BitsOf(everyPair[k].position.y));
                }
            }
        }
    }
}
