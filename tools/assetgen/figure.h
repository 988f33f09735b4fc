#pragma once

#include <vector>

#include "raster.h"
#include "vec.h"

namespace assetgen {

// Side of the square sheet cell a figure is drawn into, in pixels.
constexpr int _FIGURE_CELL_SIZE = 32;

// A small solid model in the figure's own frame: x forward, y to its right, z up, in units a
// little smaller than a screen pixel; the origin is the ground point between the feet. (The game's
// ground is seen as in a mirror of a right-handed frame, so +y ends up on the figure's right.)
enum class e_ShapeKind {
    SHAPE_ELLIPSOID,   // centre `a`, radii `b`
    SHAPE_ROUND_CONE,  // from `a` with radius `radiusA` to `b` with radius `radiusB`
    SHAPE_BOX,         // centre `a`, half sizes `b`, edges rounded by `radiusA`
};

struct Shape {
    e_ShapeKind kind = e_ShapeKind::SHAPE_ELLIPSOID;
    Vec3 a;
    Vec3 b;
    float radiusA = 0.0f;
    float radiusB = 0.0f;
    float turn = 0.0f;  // ellipsoids and boxes: radians about z, from +x towards +y
    float tilt = 0.0f;  // ellipsoids and boxes: radians about y, tipping the top forwards
    int material = 0;
};

struct Material {
    Rgba color;
    bool emissive = false;  // drawn in its own colour whatever the light
    bool shiny = false;     // gets a near-white highlight where the light hits it squarely
};

struct Figure {
    std::vector<Material> materials;
    std::vector<Shape> shapes;
    Rgba outline;
};

Shape Ellipsoid(const Vec3& centre, const Vec3& radii, int material, float tilt = 0.0f,
                float turn = 0.0f);
Shape RoundCone(const Vec3& from, float fromRadius, const Vec3& to, float toRadius, int material);
Shape Box(const Vec3& centre, const Vec3& halfSize, float rounding, int material, float tilt = 0.0f,
          float turn = 0.0f);

// Draws the figure facing `facingAngle` (world radians, from +x towards +y) as seen by the
// game's camera into the sheet cell whose top-left pixel is (left, top): crisp pixels, lit
// from the upper left, with a dark outline; the feet rest on the cell's bottom row.
void RenderFigure(const Figure& figure, float facingAngle, Canvas& canvas, int left, int top);

}  // namespace assetgen
