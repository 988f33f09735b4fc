#ifndef LUMO_LINE_H
#define LUMO_LINE_H

#include "lumo/vector2.h"

namespace lumo {

// A line segment from vertex 0 to vertex 1. The measurements are of the infinite line through
// both vertices; the parameter t tells where along it (0 at vertex 0, 1 at vertex 1).
class Line {
public:
    Line();
    Line(Vector2 start, Vector2 end);
    virtual ~Line();

    // pos must be 0 or 1.
    virtual void SetVertex(unsigned char pos, float x, float y);
    virtual void SetVertex(unsigned char pos, const Vector2& vertex);
    virtual const Vector2& GetVertex(unsigned char pos) const;

    // Distance to the line, with t of the nearest point on it (not limited to [0, 1]). A line
    // shorter than 1e-6 counts as its first vertex, with t = 0.
    virtual float GetDistanceToPoint(const Vector2& point, float& t) const;
    // The crossing of both lines; for parallel lines vertex 0, leaving t unchanged.
    virtual Vector2 GetIntersectionPoint(const Line& other) const;
    virtual Vector2 GetIntersectionPoint(const Line& other, float& t) const;
    // True when point lies left of the direction 0 -> 1 with y up (right of it on screen);
    // false on the line.
    virtual bool WhatSide(const Vector2& point);
    virtual float GetLength() const;

protected:
    Vector2 vertices[2];
};

}  // namespace lumo

#endif
