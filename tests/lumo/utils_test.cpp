/*
 * Tests the math helpers: integer and float modulo, wrapping into a range, clamping, an easing
 * curve, random draws, points on a line and a cubic Bezier, movement steps under speed, gravity
 * and drag, eight-way direction snapping and force-field averaging. Most tests are case tables
 * checked in a loop, with messages naming the inputs. Vectors are compared component by component
 * within 1e-5.
 */
#include "lumo/utils.h"

#include "lumo/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using lumo::Vector2;

constexpr float _TOLERANCE = 1e-5f;
using lumo::_PI;
constexpr float _INFINITY = std::numeric_limits<float>::infinity();
constexpr float _NAN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(const Vector2& expected, const Vector2& actual) {
    EXPECT_NEAR(expected.x, actual.x, _TOLERANCE) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, _TOLERANCE) << "expected " << expected << ", got " << actual;
}

lumo::ForceSpot MakeSpot(Vector2 position, int type, float strength) {
    lumo::ForceSpot spot;
    spot.position = position;
    spot.type = type;
    spot.strength = strength;
    return spot;
}

// Type 0 attracts, as the repel case uses type 1. Setting useRadius makes the spot's radius and
// exponent take effect.
lumo::ForceSpot MakeRadiusSpot(Vector2 position, float strength, float radius, float exponent) {
    lumo::ForceSpot spot = MakeSpot(position, 0, strength);
    spot.useRadius = 1;
    spot.radius = radius;
    spot.exponent = exponent;
    return spot;
}

TEST(Modulo, ResultLiesInZeroToB) {
    struct Case {
        int a;
        int b;
        int expected;
    };
    // The result is floored, not truncated: -7 = 3 x (-3) + 2 gives 2 where the % operator would
    // give -1.
    const Case cases[] = {{7, 3, 1}, {-7, 3, 2}, {-6, 3, 0}, {-1, 4, 3}, {-4, 4, 0}, {0, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, lumo::Modulo(c.a, c.b)) << c.a << " mod " << c.b;
    }
}

TEST(ModuloFloat, FloorsTheQuotient) {
    struct Case {
        float a;
        float b;
        float expected;
    };
    // -7.5 / 2 = -3.75 floors to -4, so the result is -7.5 + 8 = 0.5.
    const Case cases[] = {
        {-0.25f, 1.0f, 0.75f}, {7.5f, 2.0f, 1.5f}, {-7.5f, 2.0f, 0.5f}, {3.0f, 3.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, lumo::ModuloFloat(c.a, c.b)) << c.a << " mod " << c.b;
    }
}

TEST(ModulateIntoRange, WrapsIntoMinToMax) {
    struct Case {
        float value;
        float min;
        float max;
        float expected;
    };
    // The range is half-open, so 360 maps to 0. In [-1, 1) the width is 2: -3.5 + 4 = 0.5, and 4
    // in [1, 2) wraps to 1.
    const Case cases[] = {
        {370.0f, 0.0f, 360.0f, 10.0f},  {360.0f, 0.0f, 360.0f, 0.0f},
        {-10.0f, 0.0f, 360.0f, 350.0f}, {0.0f, 0.0f, 360.0f, 0.0f},
        {725.5f, 0.0f, 360.0f, 5.5f},   {-3.5f, -1.0f, 1.0f, 0.5f},
        {-1080.0f, 0.0f, 360.0f, 0.0f}, {4.0f, 1.0f, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, lumo::ModulateIntoRange(c.value, c.min, c.max))
            << c.value << " into [" << c.min << ", " << c.max << ")";
    }
}

TEST(ModulateIntoRange, EndsForValuesTheStepCannotChange) {
    // For 1e30 a single step of 360 cannot change the float, yet the call must still return a
    // value inside the range. Infinity and NaN come back as NaN.
    for (float value : {1e30f, -1e30f, 123456789.0f}) {
        const float wrapped = lumo::ModulateIntoRange(value, 0.0f, 360.0f);
        EXPECT_GE(wrapped, 0.0f) << value;
        EXPECT_LT(wrapped, 360.0f) << value;
    }
    EXPECT_TRUE(std::isnan(lumo::ModulateIntoRange(_INFINITY, 0.0f, 360.0f)));
    EXPECT_TRUE(std::isnan(lumo::ModulateIntoRange(_NAN, 0.0f, 360.0f)));
}

TEST(Clamp, KeepsValueWithinBounds) {
    struct Case {
        float value;
        float min;
        float max;
        float expected;
    };
    // Equal bounds are allowed and return that bound, even for a value below it.
    const Case cases[] = {
        {-1.0f, 0.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 1.0f, 1.0f}, {0.5f, 0.0f, 1.0f, 0.5f},
        {5.0f, 5.0f, 5.0f, 5.0f},  {4.0f, 5.0f, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, lumo::Clamp(c.value, c.min, c.max)) << c.value;
    }
}

TEST(NormalizedClamp, MapsOntoZeroToOne) {
    struct Case {
        float value;
        float expected;
    };
    // The value maps linearly from [10, 20] onto [0, 1] before clamping, so 15 becomes (15 - 10) /
    // 10 = 0.5.
    const Case cases[] = {
        {-5.0f, 0.0f}, {10.0f, 0.0f}, {15.0f, 0.5f}, {20.0f, 1.0f}, {99.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.expected, lumo::NormalizedClamp(c.value, 10.0f, 20.0f)) << c.value;
    }
}

TEST(UtilsDeathTest, BrokenBoundsStopTheProgram) {
    // Clamp accepts equal bounds, but NormalizedClamp and ModulateIntoRange require max strictly
    // greater than min, since both divide by or step through the width.
    EXPECT_DEATH(lumo::Clamp(1.0f, 2.0f, 1.0f), "Assertion `max >= min' failed");
    EXPECT_DEATH(lumo::NormalizedClamp(1.0f, 2.0f, 2.0f), "Assertion `max > min' failed");
    EXPECT_DEATH(lumo::ModulateIntoRange(1.0f, 3.0f, 3.0f), "Assertion `max > min' failed");
}

TEST(Curve, BlendsTheSineEaseWithTheIdentity) {
    struct Case {
        float t;
        float amount;
        float expected;
    };
    // At t = 0.25 the sine ease gives (1 - cos(pi/4)) / 2 = 0.1464466. With amount 0.5 the result
    // lies halfway between that and t: (0.1464466 + 0.25) / 2 = 0.1982233. Amount 0 returns t
    // unchanged.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f},        {1.0f, 1.0f, 1.0f},
        {0.3f, 0.0f, 0.3f}, {0.25f, 1.0f, 0.1464466f}, {0.25f, 0.5f, 0.1982233f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.expected, lumo::Curve(c.t, c.amount), _TOLERANCE) << c.t << ", " << c.amount;
    }
}

TEST(SignSide, ZeroCountsAsPositive) {
    EXPECT_EQ(1, lumo::SignSide(0.0f));
    EXPECT_EQ(1, lumo::SignSide(3.0f));
    EXPECT_EQ(-1, lumo::SignSide(-0.001f));
}

TEST(Random, DrawsSpreadOverTheWholeRange) {
    // A fixed seed makes the 10000 draws repeatable. They must stay inside [-2, 3] and come within
    // 0.1 of each end, and equal bounds return that bound.
    std::srand(1);
    float lowest = _INFINITY;
    float highest = -_INFINITY;
    for (int draw = 0; draw < 10000; ++draw) {
        const float value = lumo::Random(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, -1.9f);
    EXPECT_GT(highest, 2.9f);
    EXPECT_EQ(4.0f, lumo::Random(4.0f, 4.0f));
}

TEST(PointOnLine, InterpolatesAndExtrapolates) {
    const Vector2 a(1.0f, 1.0f);
    const Vector2 b(3.0f, -1.0f);
    ExpectNear(a, lumo::PointOnLine(0.0f, a, b));
    ExpectNear(b, lumo::PointOnLine(1.0f, a, b));
    ExpectNear(Vector2(2.0f, 0.0f), lumo::PointOnLine(0.5f, a, b));
    // t = 2 extrapolates past b: (1, 1) + 2 x (2, -2) = (5, -3).
    ExpectNear(Vector2(5.0f, -3.0f), lumo::PointOnLine(2.0f, a, b));
}

TEST(GetCubicBezierPosition, TakesTheEndBeforeTheControlPoints) {
    const Vector2 start(0.0f, 0.0f);
    const Vector2 end(3.0f, 0.0f);
    const Vector2 control1(1.0f, 3.0f);
    const Vector2 control2(2.0f, 3.0f);
    // At t = 0.5 the Bernstein weights are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 x 1 + 3/8 x 2 + 1/8 x
    // 3 = 1.5 and y = 3/8 x 3 + 3/8 x 3 = 2.25.
    ExpectNear(start, lumo::GetCubicBezierPosition(0.0f, start, end, control1, control2));
    ExpectNear(end, lumo::GetCubicBezierPosition(1.0f, start, end, control1, control2));
    ExpectNear(Vector2(1.5f, 2.25f),
               lumo::GetCubicBezierPosition(0.5f, start, end, control1, control2));
}

TEST(CalculatePhysicsMovement, MovesTowardsTheTargetAtMostSpeedTimesStep) {
    struct Case {
        Vector2 current;
        Vector2 target;
        float speed;
        unsigned int step_ms;
        Vector2 expected;
    };
    // Speed 5 over 100 ms allows a step of 0.5. A target 0.3 away is reached exactly, a target
    // 0.0005 away leaves the point where it is, 10 over 8 ms moves 0.08 (1 down to 0.92), and
    // speed 0 never moves.
    const Case cases[] = {
        {{0.0f, 0.0f}, {10.0f, 0.0f}, 5.0f, 100, {0.5f, 0.0f}},
        {{0.0f, 0.0f}, {0.3f, 0.0f}, 5.0f, 100, {0.3f, 0.0f}},
        {{0.0f, 0.0f}, {0.0005f, 0.0f}, 5.0f, 100, {0.0f, 0.0f}},
        {{1.0f, 1.0f}, {1.0f, -9.0f}, 10.0f, 8, {1.0f, 0.92f}},
        {{2.0f, 2.0f}, {5.0f, 6.0f}, 0.0f, 8, {2.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.expected,
                   lumo::CalculatePhysicsMovement(c.current, c.target, c.speed, c.step_ms));
    }
}

TEST(CalculateGravityMovement, LowersByGravityTimesStep) {
    // 1 - 9.81 x 0.01 s = 0.9019. A zero step leaves the value unchanged.
    EXPECT_NEAR(0.9019f, lumo::CalculateGravityMovement(1.0f, 9.81f, 10), _TOLERANCE);
    EXPECT_FLOAT_EQ(1.0f, lumo::CalculateGravityMovement(1.0f, 9.81f, 0));
}

TEST(CalculateDraggedMovement, SlowsByModeButNeverReverses) {
    struct Case {
        Vector2 velocity;
        float drag;
        int mode;
        unsigned int step_ms;
        Vector2 expected;
    };
    // With drag 2 over 0.01 s, speed 10 loses 0.02 under constant drag, 2 x 10 x 0.01 = 0.2 under
    // linear drag and 2 x 100 x 0.01 = 2 under quadratic drag. Mode 7 acts like constant drag. (3,
    // 4) keeps its direction while losing 1 of its length 5, giving (2.4, 3.2). Drag larger than
    // the speed stops the motion at zero instead of reversing it.
    const Case cases[] = {
        {{10.0f, 0.0f}, 2.0f, lumo::DRAG_NONE, 10, {10.0f, 0.0f}},
        {{10.0f, 0.0f}, 2.0f, lumo::DRAG_CONSTANT, 10, {9.98f, 0.0f}},
        {{10.0f, 0.0f}, 2.0f, lumo::DRAG_LINEAR, 10, {9.8f, 0.0f}},
        {{10.0f, 0.0f}, 2.0f, lumo::DRAG_QUADRATIC, 10, {8.0f, 0.0f}},
        {{10.0f, 0.0f}, 2.0f, 7, 10, {9.98f, 0.0f}},
        {{3.0f, 4.0f}, 100.0f, lumo::DRAG_CONSTANT, 10, {2.4f, 3.2f}},
        {{10.0f, 0.0f}, 1000.0f, lumo::DRAG_LINEAR, 10, {0.0f, 0.0f}},
        {{0.0f, -0.5f}, 1000.0f, lumo::DRAG_CONSTANT, 10, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, 2.0f, lumo::DRAG_CONSTANT, 10, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.expected,
                   lumo::CalculateDraggedMovement(
                       c.velocity, c.drag, static_cast<lumo::e_DragMode>(c.mode), c.step_ms));
    }
}

TEST(GetQuantizedDirection, TurnsTowardsEightWaysKeepingTheLength) {
    // Amount 0 leaves 30 degrees as it is, amount 1 snaps it to 45 degrees, and amount 0.5 lands
    // between the two. The length is kept each time, and the zero vector stays zero.
    const Vector2 thirtyDegrees = Vector2(2.0f, 0.0f).GetRotated(_PI / 6.0f);
    ExpectNear(thirtyDegrees, lumo::GetQuantizedDirection(thirtyDegrees, 0.0f));
    ExpectNear(Vector2(2.0f, 0.0f).GetRotated(_PI / 4.0f),
               lumo::GetQuantizedDirection(thirtyDegrees, 1.0f));
    ExpectNear(Vector2(0.0f, -3.0f),
               lumo::GetQuantizedDirection(Vector2(0.3f, -3.0f).GetNormalized() * 3.0f, 1.0f));

    const Vector2 halfway = lumo::GetQuantizedDirection(thirtyDegrees, 0.5f);
    EXPECT_NEAR(2.0f, halfway.GetLength(), _TOLERANCE);
    EXPECT_GT(halfway.GetAngle(), _PI / 6.0f);
    EXPECT_LT(halfway.GetAngle(), _PI / 4.0f);

    ExpectNear(Vector2(0.0f, 0.0f), lumo::GetQuantizedDirection(Vector2(0.0f, 0.0f), 1.0f));
}

TEST(ConvertAngleTo8WayDirection, SectorsAreCentredOnMultiplesOf45Degrees) {
    struct Case {
        float angle;
        int expected;
    };
    // Sector numbering starts at pi/4, so 0 and 2pi both give 7. Negative and large angles are
    // wrapped first, so -pi/2 and 100pi + pi/2 match 3pi/2 and pi/2. Infinity and NaN give 0.
    const Case cases[] = {
        {0.0f, 7},
        {_PI / 4.0f, 0},
        {_PI / 2.0f, 1},
        {3.0f * _PI / 4.0f, 2},
        {_PI, 3},
        {5.0f * _PI / 4.0f, 4},
        {3.0f * _PI / 2.0f, 5},
        {-_PI / 2.0f, 5},
        {7.0f * _PI / 4.0f, 6},
        {2.0f * _PI, 7},
        // Each sector includes its lower bound, pi/8 past the centre before it.
        {0.3926991f, 0},
        {0.39f, 7},
        {100.0f * _PI + _PI / 2.0f, 1},
        {_INFINITY, 0},
        {_NAN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, lumo::ConvertAngleTo8WayDirection(c.angle)) << c.angle;
    }
}

TEST(CalculateForceFieldMovement, IsTheWeightedMeanOfSpotDirections) {
    struct Case {
        const char* name;
        std::vector<lumo::ForceSpot> spots;
        Vector2 expected;
    };
    // The result is the strength-weighted sum of unit directions divided by the total weight. For
    // two weights: (1 x (1, 0) + 3 x (0, 1)) / 4 = (0.25, 0.75). The fall-off case only fits if
    // the radius spot weighs 0.25 at half its radius with exponent 2, equal to the other spot. A
    // spot at the point adds weight but no direction. With zero total weight the result is the
    // zero vector.
    const Case cases[] = {
        {"no spots", {}, {0.0f, 0.0f}},
        {"beyond radius", {MakeRadiusSpot({10.0f, 0.0f}, 1.0f, 5.0f, 1.0f)}, {0.0f, 0.0f}},
        {"attract, divided by weight", {MakeSpot({10.0f, 0.0f}, 0, 0.5f)}, {1.0f, 0.0f}},
        {"repel", {MakeSpot({10.0f, 0.0f}, 1, 0.5f)}, {-1.0f, 0.0f}},
        {"two weights",
         {MakeSpot({10.0f, 0.0f}, 0, 1.0f), MakeSpot({0.0f, 10.0f}, 0, 3.0f)},
         {0.25f, 0.75f}},
        {"fall-off raised to exponent",
         {MakeRadiusSpot({10.0f, 0.0f}, 1.0f, 20.0f, 2.0f), MakeSpot({0.0f, -10.0f}, 0, 0.25f)},
         {0.5f, -0.5f}},
        {"spot at the point weighs without direction",
         {MakeSpot({0.0f, 0.0f}, 0, 1.0f), MakeSpot({10.0f, 0.0f}, 0, 1.0f)},
         {0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.expected, lumo::CalculateForceFieldMovement(c.spots, Vector2(0.0f, 0.0f)));
    }
}

TEST(ForceSpot, DefaultHasUnitExponentAndNoWeight) {
    // A default spot has no strength, so it adds nothing to a weighted mean.
    const lumo::ForceSpot spot;
    EXPECT_EQ(Vector2(0.0f, 0.0f), spot.position);
    EXPECT_EQ(1.0f, spot.exponent);
    EXPECT_EQ(0, spot.useRadius);
    EXPECT_EQ(0.0f, spot.strength);
}

}  // namespace
