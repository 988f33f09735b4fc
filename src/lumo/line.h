#ifndef LUMO_LINE_H
#define LUMO_LINE_H

#include "lumo/vector2.h"

namespace lumo {

/// A line segment from vertex 0 to vertex 1. The measurements are of the infinite line through
/// both vertices; the parameter t tells where along it (0 at vertex 0, 1 at vertex 1).
class Line {
public:
    /// Both vertices at (0, 0).
    Line();
    /// From start (vertex 0) to end (vertex 1).
    Line(Vector2 start, Vector2 end);
    /// Nothing to release; virtual for subclasses.
    virtual ~Line();

    /// pos must be 0 or 1.
    virtual void SetVertex(unsigned char pos, float x, float y);
    /// pos must be 0 or 1.
    virtual void SetVertex(unsigned char pos, const Vector2& vertex);
    /// pos must be 0 or 1.
    virtual const Vector2& GetVertex(unsigned char pos) const;

    /// Distance to the line, with t of the nearest point on it (not limited to [0, 1]). A line
    /// shorter than 1e-6 counts as its first vertex, with t = 0.
    virtual float GetDistanceToPoint(const Vector2& point, float& t) const;
    /// The crossing of both lines; for parallel lines vertex 0, leaving t unchanged.
    virtual Vector2 GetIntersectionPoint(const Line& other) const;
    /// As above, with t of the crossing along this line.
    virtual Vector2 GetIntersectionPoint(const Line& other, float& t) const;
    /// True when point lies left of the direction 0 -> 1 with y up (right of it on screen);
    /// false on the line.
    virtual bool WhatSide(const Vector2& point);
    /// Distance from vertex 0 to vertex 1.
    virtual float GetLength() const;

protected:
    /// Vertex 0 and vertex 1.
    Vector2 vertices[2];
};

}  // namespace lumo

#endif
