/*
 * Measures the infinite line through the segment's two vertices: the distance to a point with its
 * parameter t, the crossing with another line, the side a point lies on, and the length. Every
 * measurement reads the vertices through the virtual GetVertex, so a subclass that overrides it
 * changes what is measured.
 */
#include "lumo/line.h"

#include <cassert>

namespace lumo {

namespace {

constexpr float _DEGENERATE_LENGTH = 1e-6f;

}  // namespace

Line::Line() = default;

Line::Line(Vector2 start, Vector2 end) {
    SetVertex(0, start);
    SetVertex(1, end);
}

Line::~Line() = default;

void Line::SetVertex(unsigned char pos, float x, float y) {
    SetVertex(pos, Vector2(x, y));
}

void Line::SetVertex(unsigned char pos, const Vector2& vertex) {
    assert(pos < 2);
    vertices[pos] = vertex;
}

const Vector2& Line::GetVertex(unsigned char pos) const {
    assert(pos < 2);
    return vertices[pos];
}

float Line::GetDistanceToPoint(const Vector2& point, float& t) const {
    const Vector2& start = GetVertex(0);
    const Vector2 direction = GetVertex(1) - start;
    t = 0.0f;
    // Equal vertices included: a point-like line measures from its first vertex.
    const float length = direction.GetLength();
    // Below this length, length * length is at most about 1e-12, and dividing by it for t would
    // give huge or infinite values.
    if (length < _DEGENERATE_LENGTH) {
        return point.GetDistance(start);
    }
    const Vector2 fromStart = point - start;
    // t projects the point onto the direction; e.g. (0,0) to (2,0) with point (1,1) gives t = 2 /
    // 4 = 0.5, foot (1,0), distance 1.
    t = (fromStart.x * direction.x + fromStart.y * direction.y) / (length * length);
    const Vector2 foot(start.x + t * direction.x, start.y + t * direction.y);
    return (foot - point).GetLength();
}

Vector2 Line::GetIntersectionPoint(const Line& other) const {
    // Holds the t that the caller does not need.
    float unused = 0.0f;
    return GetIntersectionPoint(other, unused);
}

Vector2 Line::GetIntersectionPoint(const Line& other, float& t) const {
    const Vector2& p0 = GetVertex(0);
    const Vector2& p1 = GetVertex(1);
    const Vector2& q0 = other.GetVertex(0);
    const Vector2& q1 = other.GetVertex(1);
    // The cross product of both directions; only an exact zero counts as parallel, so nearly
    // parallel lines give a crossing far along this line.
    const float denominator = (q1.y - q0.y) * (p1.x - p0.x) - (q1.x - q0.x) * (p1.y - p0.y);
    if (denominator == 0.0f) {
        return p0;
    }
    // E.g. this line (0,0) to (2,0) and the other (1,-1) to (1,1): denominator 4, t = 2 / 4 = 0.5,
    // crossing (1,0).
    t = ((p0.y - q0.y) * (q1.x - q0.x) - (p0.x - q0.x) * (q1.y - q0.y)) / denominator;
    return p0 + (p1 - p0) * t;
}

bool Line::WhatSide(const Vector2& point) {
    const Vector2& p0 = GetVertex(0);
    const Vector2& p1 = GetVertex(1);
    // Sign of the cross product; e.g. (0,0) to (1,0) with point (0,1) gives 1, so true.
    return (p1.x - p0.x) * (point.y - p0.y) - (p1.y - p0.y) * (point.x - p0.x) > 0.0f;
}

float Line::GetLength() const {
    return (GetVertex(0) - GetVertex(1)).GetLength();
}

}  // namespace lumo
