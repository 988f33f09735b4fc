/*
 * Tests Vector2 construction, arithmetic operators, exact equality, dot product, length, distance,
 * angle, rotation and normalisation. Exact arithmetic is compared with EXPECT_EQ and computed
 * results within 1e-6. Near-zero vectors get special handling: length and distance report them as
 * zero, and normalising one either throws std::range_error or returns a given fallback unchanged.
 */
#include "lumo/vector2.h"

#include "lumo/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using lumo::Vector2;

constexpr float _TOLERANCE = 1e-6f;
using lumo::_PI;
using lumo::_TWO_PI;

void ExpectNear(const Vector2& expected, const Vector2& actual) {
    EXPECT_NEAR(expected.x, actual.x, _TOLERANCE) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, _TOLERANCE) << "expected " << expected << ", got " << actual;
}

TEST(Vector2, ConstructionSetsComponents) {
    EXPECT_EQ(Vector2(0.0f, 0.0f), Vector2());
    EXPECT_EQ(Vector2(2.5f, 2.5f), Vector2(2.5f));
    const Vector2 v(1.0f, -2.0f);
    EXPECT_EQ(1.0f, v.x);
    EXPECT_EQ(-2.0f, v.y);
}

TEST(Vector2, ScalarAssignmentSetsBothComponents) {
    Vector2 v(1.0f, 2.0f);
    v = 3.0f;
    EXPECT_EQ(Vector2(3.0f, 3.0f), v);
    v.Set(-1.0f);
    EXPECT_EQ(Vector2(-1.0f, -1.0f), v);
}

TEST(Vector2, CompoundOperatorsChangeAndReturnTheLeftOperand) {
    Vector2 v(6.0f, 8.0f);
    // Each compound operator returns the updated vector, so the values chain: (6, 8) + (1, 2) =
    // (7, 10), back to (6, 8), times (2, 0.5) = (12, 4), divided by (4, 2) = (3, 2), times 3 = (9,
    // 6), plus the scalar 1 on both components = (10, 7).
    EXPECT_EQ(Vector2(7.0f, 10.0f), v += Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2(6.0f, 8.0f), v -= Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2(12.0f, 4.0f), v *= Vector2(2.0f, 0.5f));
    EXPECT_EQ(Vector2(3.0f, 2.0f), v /= Vector2(4.0f, 2.0f));
    EXPECT_EQ(Vector2(9.0f, 6.0f), v *= 3.0f);
    EXPECT_EQ(Vector2(10.0f, 7.0f), v += 1.0f);
    EXPECT_EQ(Vector2(10.0f, 7.0f), v);
}

TEST(Vector2, BinaryOperatorsLeaveOperandsUnchanged) {
    const Vector2 a(6.0f, 8.0f);
    const Vector2 b(1.0f, 2.0f);
    EXPECT_EQ(Vector2(7.0f, 10.0f), a + b);
    EXPECT_EQ(Vector2(5.0f, 6.0f), a - b);
    EXPECT_EQ(Vector2(3.0f, 4.0f), a / 2.0f);
    EXPECT_EQ(Vector2(12.0f, 16.0f), a * 2.0f);
    EXPECT_EQ(Vector2(-6.0f, -8.0f), -a);
    EXPECT_EQ(Vector2(6.0f, 8.0f), a);
}

TEST(Vector2, EqualityIsExactAndNeverHoldsForNaN) {
    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.0f, 2.0f));
    // nextafter gives the next float above 2, so equality has no tolerance at all.
    EXPECT_FALSE(Vector2(1.0f, 2.0f) == Vector2(1.0f, std::nextafter(2.0f, 3.0f)));
    const Vector2 nan(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
}

TEST(Vector2, DotProduct) {
    EXPECT_EQ(11.0f, Vector2(1.0f, 2.0f).GetDotProduct(Vector2(3.0f, 4.0f)));
}

TEST(Vector2, LengthAndDistanceReportTinyValuesAsZero) {
    struct Case {
        Vector2 vector;
        float length;
    };
    // (5e-7, 5e-7) has length about 7.1e-7 and reports 0, while 2e-6 is reported as it is.
    const Case cases[] = {
        {{3.0f, 4.0f}, 5.0f},
        {{-3.0f, -4.0f}, 5.0f},
        {{0.0f, 0.0f}, 0.0f},
        {{5e-7f, 5e-7f}, 0.0f},
        {{2e-6f, 0.0f}, 2e-6f},
        // The squares would overflow a float.
        {{3e20f, 4e20f}, 5e20f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.length, c.vector.GetLength()) << c.vector;
        // Halving is exact, so the two halves lie exactly the vector apart.
        EXPECT_FLOAT_EQ(c.length, (c.vector * 0.5f).GetDistance(c.vector * -0.5f)) << c.vector;
    }
    // An offset of 5e-7 on each axis is within the near-zero range, so the distance reports
    // exactly 0.
    EXPECT_EQ(0.0f, Vector2(1.0f, 1.0f).GetDistance(Vector2(1.0f, 1.0f) + Vector2(5e-7f)));
}

TEST(Vector2, AngleLiesInZeroToTwoPi) {
    struct Case {
        Vector2 vector;
        float angle;
    };
    // Angles run counter-clockwise from +x into [0, 2pi), so (0, -1) gives 3pi/2 = 4.712389. A y
    // of -0.0 still gives pi for (-1, 0).
    const Case cases[] = {
        {{1.0f, 0.0f}, 0.0f},
        {{0.0f, 1.0f}, _PI / 2.0f},
        {{-1.0f, 0.0f}, _PI},
        {{-1.0f, -0.0f}, _PI},
        {{0.0f, -1.0f}, 4.712389f},
        {{1.0f, -1.0f}, 7.0f * _PI / 4.0f},
        {{0.0f, 0.0f}, 0.0f},
        // Wrapping this tiny negative angle would land on 2pi itself.
        {{1.0f, -1e-9f}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.angle, c.vector.GetAngle(), _TOLERANCE) << c.vector;
    }
    // Sweeping two full turns each way checks every wrapped result against the half-open range.
    for (int degree = -720; degree <= 720; ++degree) {
        const Vector2 direction = Vector2::GetDefaultVector().GetRotated(degree * _PI / 180.0f);
        const float angle = direction.GetAngle();
        EXPECT_GE(angle, 0.0f) << degree;
        EXPECT_LT(angle, _TWO_PI) << degree;
    }
    // A -0.0 y component must still yield +0, not -0.
    EXPECT_FALSE(std::signbit(Vector2(1.0f, -0.0f).GetAngle()));
}

TEST(Vector2, RotateInPlaceAndAsCopy) {
    Vector2 v(1.0f, 0.0f);
    ExpectNear(Vector2(0.0f, 1.0f), v.GetRotated(_PI / 2.0f));
    EXPECT_EQ(Vector2(1.0f, 0.0f), v);
    v.Rotate(_PI);
    ExpectNear(Vector2(-1.0f, 0.0f), v);
    // Rotating by +pi/2 maps (x, y) to (-y, x), so (3, 4) becomes (-4, 3).
    ExpectNear(Vector2(-4.0f, 3.0f), Vector2(3.0f, 4.0f).GetRotated(_PI / 2.0f));
}

TEST(Vector2, NormalizeScalesToUnitLength) {
    const Vector2 fallback(7.0f, 7.0f);
    struct Case {
        Vector2 vector;
        Vector2 unit;
    };
    // 1e30 squared would overflow a float, yet it still normalises to (1, 0). A length of 2e-6 is
    // far enough from zero to normalise.
    const Case cases[] = {
        {{3.0f, 4.0f}, {0.6f, 0.8f}},
        {{0.0f, -2e-6f}, {0.0f, -1.0f}},
        {{1e30f, 0.0f}, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.unit, c.vector.GetNormalized());
        ExpectNear(c.unit, c.vector.GetNormalized(fallback));
        Vector2 inPlace = c.vector;
        ExpectNear(c.unit, inPlace.Normalize());
        ExpectNear(c.unit, inPlace);
    }
}

TEST(Vector2, NormalizeWithFallbackGivesTheFallbackUnchangedForNearZero) {
    const Vector2 fallback(7.0f, -3.0f);
    for (const Vector2& nearZero :
         {Vector2(1e-7f, -1e-7f), Vector2(0.0f, 0.0f), Vector2(9.9e-7f, 9.9e-7f)}) {
        // EXPECT_EQ checks that the fallback comes back exactly, not rescaled to unit length.
        EXPECT_EQ(fallback, nearZero.GetNormalized(fallback)) << nearZero;
        Vector2 inPlace = nearZero;
        inPlace.Normalize(fallback);
        EXPECT_EQ(fallback, inPlace) << nearZero;
    }
}

TEST(Vector2, NormalizeWithoutFallbackThrowsForNearZero) {
    const char* const message = "[Vector2::Normalize] Trying to normalize 0-vector";
    for (const Vector2& nearZero : {Vector2(0.0f, 0.0f), Vector2(1e-7f, -1e-7f)}) {
        try {
            nearZero.GetNormalized();
            ADD_FAILURE() << "no exception for " << nearZero;
        } catch (const std::range_error& error) {
            EXPECT_EQ(std::string(message), error.what());
        }
        Vector2 inPlace = nearZero;
        EXPECT_THROW(inPlace.Normalize(), std::range_error);
    }
}

TEST(Vector2, NormalizeMaxCapsOnlyLongerVectors) {
    struct Case {
        Vector2 vector;
        float max;
        Vector2 expected;
    };
    // A vector of length exactly 5 under max 5 is unchanged, and (6, 8) of length 10 is halved to
    // (3, 4). Max 0 shrinks any vector to zero, without throwing for the zero vector.
    const Case cases[] = {
        {{3.0f, 4.0f}, 5.0f, {3.0f, 4.0f}},  {{6.0f, 8.0f}, 5.0f, {3.0f, 4.0f}},
        {{1.0f, 0.0f}, 10.0f, {1.0f, 0.0f}}, {{0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
        {{0.0f, -3.0f}, 0.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(c.expected, c.vector.GetNormalizedMax(c.max));
        Vector2 inPlace = c.vector;
        inPlace.NormalizeMax(c.max);
        ExpectNear(c.expected, inPlace);
    }
}

TEST(Vector2, DefaultVectorPointsAlongX) {
    EXPECT_EQ(Vector2(1.0f, 0.0f), Vector2::GetDefaultVector());
}

}  // namespace
