#include "figure.h"

#include <algorithm>
#include <cmath>

#include "isometric.h"

namespace assetgen {

namespace {

// Where the figure's ground point sits in its cell, in pixels from the cell's top-left corner.
constexpr float _GROUND_COLUMN = 16.0f;
constexpr float _GROUND_ROW = 27.0f;
// Screen pixels per model unit: the models are drawn a little smaller than modelled so that
// the widest poses stay inside the cell.
constexpr float _FIGURE_SCALE = 0.88f;

constexpr float _RAY_START = 60.0f;
constexpr float _RAY_END = 120.0f;
constexpr float _HIT_DISTANCE = 0.01f;
// Below 1 because the ellipsoid distance is only an estimate and must not step through a shape.
constexpr float _STEP_FACTOR = 0.7f;
constexpr int _MAX_STEPS = 400;
constexpr float _NORMAL_EPSILON = 0.02f;
// A part this much further away than its neighbour pixel gets a dark line along the edge.
constexpr float _INNER_LINE_DEPTH = 3.0f;

// Light from the upper left, in front of the figure, fixed relative to the viewer.
Vec3 LightDirection() {
    const IsometricView view = GetIsometricView();
    return Normalized(view.right * -0.55f + view.up * 0.5f + view.toEye * 0.67f);
}

Vec3 ToShapeFrame(const Shape& shape, const Vec3& point) {
    return RotatedAboutY(RotatedAboutZ(point - shape.a, -shape.turn), -shape.tilt);
}

float EllipsoidDistance(const Vec3& p, const Vec3& radii) {
    const Vec3 scaled{p.x / radii.x, p.y / radii.y, p.z / radii.z};
    const Vec3 scaledTwice{scaled.x / radii.x, scaled.y / radii.y, scaled.z / radii.z};
    const float k0 = Length(scaled);
    const float k1 = Length(scaledTwice);
    if (k1 < 1e-6f) {
        return -std::min(radii.x, std::min(radii.y, radii.z));
    }
    return k0 * (k0 - 1.0f) / k1;
}

float Sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

// Exact distance to the hull of two spheres (a capsule whose ends may differ in size).
float RoundConeDistance(const Vec3& p, const Shape& cone) {
    const Vec3 axis = cone.b - cone.a;
    const float axisSquared = Dot(axis, axis);
    const float radiusChange = cone.radiusA - cone.radiusB;
    const float slant = axisSquared - radiusChange * radiusChange;
    const float inverse = 1.0f / axisSquared;
    const Vec3 fromA = p - cone.a;
    const float along = Dot(fromA, axis);
    const float beyond = along - axisSquared;
    const Vec3 across = fromA * axisSquared - axis * along;
    const float acrossSquared = Dot(across, across);
    const float alongSquared = along * along * axisSquared;
    const float beyondSquared = beyond * beyond * axisSquared;
    const float k = Sign(radiusChange) * radiusChange * radiusChange * acrossSquared;
    if (Sign(beyond) * slant * beyondSquared > k) {
        return std::sqrt(acrossSquared + beyondSquared) * inverse - cone.radiusB;
    }
    if (Sign(along) * slant * alongSquared < k) {
        return std::sqrt(acrossSquared + alongSquared) * inverse - cone.radiusA;
    }
    return (std::sqrt(acrossSquared * slant * inverse) + along * radiusChange) * inverse -
           cone.radiusA;
}

float BoxDistance(const Vec3& p, const Vec3& halfSize, float rounding) {
    const Vec3 q{std::fabs(p.x) - halfSize.x, std::fabs(p.y) - halfSize.y,
                 std::fabs(p.z) - halfSize.z};
    const Vec3 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f)};
    const float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    return Length(outside) + inside - rounding;
}

float ShapeDistance(const Shape& shape, const Vec3& point) {
    switch (shape.kind) {
        case e_ShapeKind::SHAPE_ELLIPSOID:
            return EllipsoidDistance(ToShapeFrame(shape, point), shape.b);
        case e_ShapeKind::SHAPE_ROUND_CONE:
            return RoundConeDistance(point, shape);
        case e_ShapeKind::SHAPE_BOX:
            return BoxDistance(ToShapeFrame(shape, point), shape.b, shape.radiusA);
    }
    return _RAY_END;
}

struct Nearest {
    float distance = _RAY_END;
    int shape = -1;
};

Nearest FigureDistance(const Figure& figure, const Vec3& point) {
    Nearest nearest;
    for (size_t i = 0; i < figure.shapes.size(); ++i) {
        const float distance = ShapeDistance(figure.shapes[i], point);
        if (distance < nearest.distance) {
            nearest = {distance, static_cast<int>(i)};
        }
    }
    return nearest;
}

Vec3 SurfaceNormal(const Figure& figure, const Vec3& point) {
    const auto along = [&](const Vec3& offset) {
        return FigureDistance(figure, point + offset).distance -
               FigureDistance(figure, point - offset).distance;
    };
    return Normalized(Vec3{along({_NORMAL_EPSILON, 0.0f, 0.0f}),
                           along({0.0f, _NORMAL_EPSILON, 0.0f}),
                           along({0.0f, 0.0f, _NORMAL_EPSILON})});
}

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// The viewer's ray through the centre of cell pixel (x, y), in the figure's own frame.
Ray RayThroughPixel(int x, int y, float facingAngle) {
    const IsometricView view = GetIsometricView();
    const float right = (static_cast<float>(x) + 0.5f - _GROUND_COLUMN) / _FIGURE_SCALE;
    const float up = (_GROUND_ROW - (static_cast<float>(y) + 0.5f)) / _FIGURE_SCALE;
    const Vec3 origin = view.right * right + view.up * up + view.toEye * _RAY_START;
    return {RotatedAboutZ(origin, -facingAngle), RotatedAboutZ(view.toEye * -1.0f, -facingAngle)};
}

struct CellPixel {
    bool filled = false;
    float depth = 0.0f;
    Rgba color;
};

// Four flat tones per material, as a pixel artist would pick them, instead of smooth shading.
Rgba ShadeSurface(const Material& material, float lightAmount) {
    if (material.emissive) {
        return material.color;
    }
    if (material.shiny && lightAmount > 0.9f) {
        return Mix(material.color, Rgba{1.0f, 1.0f, 1.0f, 1.0f}, 0.45f);
    }
    if (lightAmount > 0.7f) {
        return material.color;
    }
    if (lightAmount > 0.4f) {
        return Scaled(material.color, 0.88f);
    }
    if (lightAmount > 0.1f) {
        return Scaled(material.color, 0.76f);
    }
    // Shadows lean towards violet, which keeps them lively rather than muddy.
    return Mix(Scaled(material.color, 0.58f), Rgba{0.22f, 0.12f, 0.38f, 1.0f}, 0.2f);
}

CellPixel TracePixel(const Figure& figure, float facingAngle, int x, int y) {
    const Ray ray = RayThroughPixel(x, y, facingAngle);
    float travelled = 0.0f;
    for (int step = 0; step < _MAX_STEPS && travelled < _RAY_END; ++step) {
        const Vec3 point = ray.origin + ray.direction * travelled;
        const Nearest nearest = FigureDistance(figure, point);
        if (nearest.distance < _HIT_DISTANCE) {
            const Vec3 normal = RotatedAboutZ(SurfaceNormal(figure, point), facingAngle);
            const Material& material = figure.materials[figure.shapes[nearest.shape].material];
            return {true, travelled, ShadeSurface(material, Dot(normal, LightDirection()))};
        }
        travelled += std::max(nearest.distance * _STEP_FACTOR, _HIT_DISTANCE);
    }
    return {};
}

using Cell = std::vector<CellPixel>;

const CellPixel* Neighbour(const Cell& cell, int x, int y) {
    if (x < 0 || y < 0 || x >= _FIGURE_CELL_SIZE || y >= _FIGURE_CELL_SIZE) {
        return nullptr;
    }
    return &cell[static_cast<size_t>(y * _FIGURE_CELL_SIZE + x)];
}

// The outline goes around the silhouette and along edges where a part stands well in front of
// what lies behind it, so limbs stay readable against the body.
Rgba InkedPixel(const Cell& cell, const Rgba& outline, int x, int y) {
    const CellPixel& pixel = *Neighbour(cell, x, y);
    const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& offset : offsets) {
        const CellPixel* next = Neighbour(cell, x + offset[0], y + offset[1]);
        if (next == nullptr || !next->filled) {
            continue;
        }
        if (!pixel.filled) {
            return outline;
        }
        if (pixel.depth - next->depth > _INNER_LINE_DEPTH) {
            return Mix(pixel.color, outline, 0.6f);
        }
    }
    return pixel.color;
}

}  // namespace

Shape Ellipsoid(const Vec3& centre, const Vec3& radii, int material, float tilt, float turn) {
    Shape shape;
    shape.kind = e_ShapeKind::SHAPE_ELLIPSOID;
    shape.a = centre;
    shape.b = radii;
    shape.turn = turn;
    shape.tilt = tilt;
    shape.material = material;
    return shape;
}

Shape RoundCone(const Vec3& from, float fromRadius, const Vec3& to, float toRadius, int material) {
    Shape shape;
    shape.kind = e_ShapeKind::SHAPE_ROUND_CONE;
    shape.a = from;
    shape.b = to;
    shape.radiusA = fromRadius;
    shape.radiusB = toRadius;
    shape.material = material;
    return shape;
}

Shape Box(const Vec3& centre, const Vec3& halfSize, float rounding, int material, float tilt,
          float turn) {
    Shape shape;
    shape.kind = e_ShapeKind::SHAPE_BOX;
    shape.a = centre;
    shape.b = halfSize;
    shape.radiusA = rounding;
    shape.turn = turn;
    shape.tilt = tilt;
    shape.material = material;
    return shape;
}

void RenderFigure(const Figure& figure, float facingAngle, Canvas& canvas, int left, int top) {
    Cell cell(static_cast<size_t>(_FIGURE_CELL_SIZE * _FIGURE_CELL_SIZE));
    for (int y = 0; y < _FIGURE_CELL_SIZE; ++y) {
        for (int x = 0; x < _FIGURE_CELL_SIZE; ++x) {
            cell[static_cast<size_t>(y * _FIGURE_CELL_SIZE + x)] =
                TracePixel(figure, facingAngle, x, y);
        }
    }
    for (int y = 0; y < _FIGURE_CELL_SIZE; ++y) {
        for (int x = 0; x < _FIGURE_CELL_SIZE; ++x) {
            canvas.Set(left + x, top + y, InkedPixel(cell, figure.outline, x, y));
        }
    }
}

}  // namespace assetgen
