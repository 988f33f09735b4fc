/*
 * Tests the coordinate and rectangle value types. Both kinds default to zero, and a rectangle's
 * constructor takes its position before its size. Signed coordinates add component-wise, and
 * dividing by a float truncates each component toward zero. Offsetting a rectangle moves its
 * position and keeps its size.
 */
#include "lumo/coordinate.h"

#include <gtest/gtest.h>

namespace {

using lumo::Coordinate;
using lumo::Rectangle;
using lumo::SignedCoordinate;
using lumo::SignedRectangle;

TEST(Coordinate, DefaultsToZero) {
    EXPECT_EQ(Coordinate(0, 0), Coordinate());
    EXPECT_EQ(SignedCoordinate(0, 0), SignedCoordinate());
    EXPECT_EQ(Rectangle(0, 0, 0, 0), Rectangle());
    EXPECT_EQ(SignedRectangle(0, 0, 0, 0), SignedRectangle());
}

TEST(Rectangle, ConstructorTakesPositionThenSize) {
    const Rectangle rectangle(1, 2, 30, 40);
    EXPECT_EQ(Coordinate(1, 2), rectangle.position);
    EXPECT_EQ(Coordinate(30, 40), rectangle.size);
    const SignedRectangle signedRectangle(-1, -2, 30, 40);
    EXPECT_EQ(SignedCoordinate(-1, -2), signedRectangle.position);
    EXPECT_EQ(SignedCoordinate(30, 40), signedRectangle.size);
    EXPECT_EQ(signedRectangle, SignedRectangle(SignedCoordinate(-1, -2), SignedCoordinate(30, 40)));
}

TEST(SignedCoordinate, AddsComponentWise) {
    EXPECT_EQ(SignedCoordinate(-2, 7), SignedCoordinate(3, 4) + SignedCoordinate(-5, 3));
}

TEST(SignedCoordinate, DivisionTruncatesTowardsZero) {
    struct Case {
        SignedCoordinate coordinate;
        float divisor;
        SignedCoordinate expected;
    };
    // Worked cases: 9 / 2.5 is 3.6, so 3, and 10 / 2.5 is 4; -1 / 2 is -0.5, so 0; 5 / -2 is -2.5,
    // so -2, and -5 / -2 is 2.5, so 2; dividing by 0.5 doubles.
    const Case cases[] = {
        {{7, -7}, 2.0f, {3, -3}},       {{-1, 1}, 2.0f, {0, 0}},   {{9, 10}, 2.5f, {3, 4}},
        {{320, 180}, 0.5f, {640, 360}}, {{5, -5}, -2.0f, {-2, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, c.coordinate / c.divisor)
            << c.coordinate.x << ", " << c.coordinate.y << " / " << c.divisor;
    }
}

TEST(SignedRectangle, OffsetMovesPositionAndKeepsSize) {
    const SignedRectangle rectangle(10, 20, 30, 40);
    EXPECT_EQ(SignedRectangle(5, 25, 30, 40), rectangle + SignedCoordinate(-5, 5));
    // Adding an offset returns a new rectangle and leaves the one it was added to as it was.
    EXPECT_EQ(SignedRectangle(10, 20, 30, 40), rectangle);
}

}  // namespace
