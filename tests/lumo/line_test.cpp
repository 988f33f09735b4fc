/*
 * Checks lumo::Line, a segment between two vertices. It covers reading and writing the vertices
 * under an index guard, the length, the distance from a point to the unbounded line through both
 * vertices, where two such lines cross, and which side of the line a point lies on. The measuring
 * methods also report t, the position along the line, with 0 at the first vertex and 1 at the
 * second. ShiftedLine keeps its vertices outside the base class, so a measurement that reads
 * anything but GetVertex sees the base's zero vertices and fails.
 */
#include "lumo/line.h"

#include <gtest/gtest.h>

namespace {

using lumo::Line;
using lumo::Vector2;

constexpr float _TOLERANCE = 1e-5f;

// Compares each coordinate within _TOLERANCE and prints both vectors, so a failure shows which
// point was wrong.
void ExpectNear(const Vector2& expected, const Vector2& actual) {
    EXPECT_NEAR(expected.x, actual.x, _TOLERANCE) << "expected " << expected << ", got " << actual;
    EXPECT_NEAR(expected.y, actual.y, _TOLERANCE) << "expected " << expected << ", got " << actual;
}

// A line that stores nothing itself: its vertices come from an offset, so any measurement that
// bypasses GetVertex shows.
class ShiftedLine : public Line {
public:
    ShiftedLine(Vector2 start, Vector2 end, Vector2 offset)
        : shifted{start + offset, end + offset} {}

    // Serves the offset copies; the base class's own vertices stay at the origin, because its
    // default constructor is the one used.
    const Vector2& GetVertex(unsigned char pos) const override { return shifted[pos]; }

private:
    Vector2 shifted[2];
};

TEST(Line, VerticesAreSetAndRead) {
    Line line(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f));
    EXPECT_EQ(Vector2(1.0f, 2.0f), line.GetVertex(0));
    EXPECT_EQ(Vector2(3.0f, 4.0f), line.GetVertex(1));
    line.SetVertex(1, -1.0f, -2.0f);
    EXPECT_EQ(Vector2(-1.0f, -2.0f), line.GetVertex(1));
    const Line empty;
    EXPECT_EQ(Vector2(0.0f, 0.0f), empty.GetVertex(0));
    EXPECT_EQ(Vector2(0.0f, 0.0f), empty.GetVertex(1));
}

// SetVertex and GetVertex guard the index with assert, so these deaths need asserts enabled; the
// pattern is the text the failed assert prints.
TEST(LineDeathTest, VertexIndexBeyondOneStopsTheProgram) {
    Line line;
    EXPECT_DEATH(line.SetVertex(2, Vector2()), "Assertion `pos < 2' failed");
    EXPECT_DEATH(line.GetVertex(2), "Assertion `pos < 2' failed");
}

TEST(Line, Length) {
    EXPECT_FLOAT_EQ(5.0f, Line(Vector2(0.0f, 0.0f), Vector2(3.0f, 4.0f)).GetLength());
    EXPECT_EQ(0.0f, Line().GetLength());
}

// Every case fits an unclamped t = (point - start)·(end - start) / |end - start|². Point (4, 1) on
// (0, 0)-(2, 0) projects to x = 4, so t = 4 / 2 = 2 and the distance is 1. Point (3, 1) on (1,
// 1)-(3, 3) has offset (2, 0), giving t = 4 / 8 = 0.5 and √2 across.
TEST(Line, DistanceToPointIsToTheWholeLine) {
    struct Case {
        Vector2 start;
        Vector2 end;
        Vector2 point;
        float distance;
        float t;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {1.0f, 3.0f}, 3.0f, 0.5f},
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {4.0f, 1.0f}, 1.0f, 2.0f},
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {-2.0f, -1.0f}, 1.0f, -1.0f},
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {1.5f, 0.0f}, 0.0f, 0.75f},
        {{1.0f, 1.0f}, {3.0f, 3.0f}, {3.0f, 1.0f}, 1.4142135f, 0.5f},
        // Degenerate lines measure from their first vertex, exactly equal vertices too.
        {{1.0f, 1.0f}, {1.0f + 1e-7f, 1.0f}, {4.0f, 5.0f}, 5.0f, 0.0f},
        {{1.0f, 1.0f}, {1.0f, 1.0f}, {4.0f, 5.0f}, 5.0f, 0.0f},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Seeded with a value no case expects, so a call that never writes t fails the second
        // check.
        float t = 99.0f;
        EXPECT_NEAR(c.distance, Line(c.start, c.end).GetDistanceToPoint(c.point, t), _TOLERANCE)
            << c.start << " -> " << c.end << ", " << c.point;
        EXPECT_NEAR(c.t, t, _TOLERANCE) << c.start << " -> " << c.end << ", " << c.point;
    }
}

TEST(Line, IntersectionOfCrossingLines) {
    const Line line(Vector2(0.0f, 0.0f), Vector2(2.0f, 0.0f));
    float t = 99.0f;
    // The vertical line x = 1 crosses half-way along the 2-long segment, so t = 1 / 2 = 0.5; the
    // second line crosses y = 0 at x = 5, giving t = 5 / 2 = 2.5; the overload without t returns
    // the same point.
    ExpectNear(Vector2(1.0f, 0.0f),
               line.GetIntersectionPoint(Line(Vector2(1.0f, -1.0f), Vector2(1.0f, 1.0f)), t));
    EXPECT_FLOAT_EQ(0.5f, t);
    // Beyond the segment: t tells the caller it is outside [0, 1].
    ExpectNear(Vector2(5.0f, 0.0f),
               line.GetIntersectionPoint(Line(Vector2(4.0f, -1.0f), Vector2(6.0f, 1.0f)), t));
    EXPECT_FLOAT_EQ(2.5f, t);
    ExpectNear(Vector2(1.0f, 0.0f),
               line.GetIntersectionPoint(Line(Vector2(1.0f, -1.0f), Vector2(1.0f, 1.0f))));
}

// A parallel line, the same line and a line shrunk to a point have no single crossing; each
// returns the first vertex (1, 1) and must leave t at 42.
TEST(Line, ParallelOrDegenerateLinesGiveTheFirstVertexAndKeepT) {
    const Line line(Vector2(1.0f, 1.0f), Vector2(3.0f, 1.0f));
    const Line others[] = {Line(Vector2(0.0f, 5.0f), Vector2(7.0f, 5.0f)), line,
                           Line(Vector2(2.0f, 2.0f), Vector2(2.0f, 2.0f))};
    for (const Line& other : others) {
        float t = 42.0f;
        EXPECT_EQ(Vector2(1.0f, 1.0f), line.GetIntersectionPoint(other, t));
        EXPECT_EQ(42.0f, t);
    }
}

// Along (0, 0)-(2, 0) with y pointing up, (1, 1) lies to the left. Points on the line, inside or
// beyond the segment, count as not left, and swapping the vertices flips the answer.
TEST(Line, WhatSideIsTrueOnlyLeftOfTheDirectionWithYUp) {
    Line line(Vector2(0.0f, 0.0f), Vector2(2.0f, 0.0f));
    EXPECT_TRUE(line.WhatSide(Vector2(1.0f, 1.0f)));
    EXPECT_FALSE(line.WhatSide(Vector2(1.0f, -1.0f)));
    EXPECT_FALSE(line.WhatSide(Vector2(1.0f, 0.0f)));
    EXPECT_FALSE(line.WhatSide(Vector2(5.0f, 0.0f)));
    Line reversed(Vector2(2.0f, 0.0f), Vector2(0.0f, 0.0f));
    EXPECT_TRUE(reversed.WhatSide(Vector2(1.0f, -1.0f)));
}

// The shifted line runs from (10, 0) to (12, 0). The point (11, 3) gives t = 1 / 2 = 0.5 and
// distance 3, whereas the base's zero vertices would give a point-sized line and t = 0. The
// vertical line crosses at (11, 0) whichever line is called, so the other line's vertices are read
// through GetVertex as well.
TEST(Line, MeasurementsReadVerticesThroughGetVertex) {
    const Vector2 offset(10.0f, 0.0f);
    ShiftedLine shifted(Vector2(0.0f, 0.0f), Vector2(2.0f, 0.0f), offset);
    float t = 0.0f;
    EXPECT_NEAR(3.0f, shifted.GetDistanceToPoint(Vector2(11.0f, 3.0f), t), _TOLERANCE);
    EXPECT_NEAR(0.5f, t, _TOLERANCE);
    EXPECT_TRUE(shifted.WhatSide(Vector2(11.0f, 1.0f)));
    const Line vertical(Vector2(11.0f, -1.0f), Vector2(11.0f, 1.0f));
    ExpectNear(Vector2(11.0f, 0.0f), shifted.GetIntersectionPoint(vertical));
    ExpectNear(Vector2(11.0f, 0.0f), vertical.GetIntersectionPoint(shifted));
}

}  // namespace
