#ifndef LUMO_UTILS_H
#define LUMO_UTILS_H

#include <vector>

#include "lumo/vector2.h"

namespace lumo {

/// One source of the force field of CalculateForceFieldMovement.
struct ForceSpot {
    /// An attracting spot at (0, 0) of strength 0, full weight at any distance, exponent 1.
    ForceSpot();

    /// Metres.
    Vector2 position;
    /// 1 repels, any other value attracts.
    int type;
    /// 0: full weight at any distance; otherwise the weight falls off to 0 at radius.
    int useRadius;
    /// The linear fall-off factor is raised to this power.
    float exponent;
    /// Weight of this spot in the mean.
    float strength;
    /// Metres; used only with useRadius.
    float radius;
};

/// How drag grows with speed; any value other than 0, 2 and 3 acts as DRAG_CONSTANT.
enum e_DragMode {
    DRAG_NONE = 0,
    DRAG_CONSTANT = 1,
    DRAG_LINEAR = 2,
    DRAG_QUADRATIC = 3,
};

/// In [0, b) for b > 0, also for negative a; b must not be 0.
int Modulo(int a, int b);
/// a - floor(a / b) * b.
float ModuloFloat(float a, float b);
/// Wraps value into [min, max); requires max > min.
float ModulateIntoRange(float value, float min, float max);
/// Requires max >= min.
float Clamp(float value, float min, float max);
/// Clamped value mapped onto [0, 1]; requires max > min.
float NormalizedClamp(float value, float min, float max);
/// A sine ease-in-out blended with t by amount (0: t itself, 1: the full ease).
float Curve(float t, float amount);
/// 1 for value >= 0, -1 otherwise.
int SignSide(float value);
/// Uniform in [min, max], both ends included; draws from the process's rand().
float Random(float min, float max);

/// a + (b - a) * t; t is not limited to [0, 1].
Vector2 PointOnLine(float t, const Vector2& a, const Vector2& b);
/// Note the order: the end point comes before the two control points.
Vector2 GetCubicBezierPosition(float t, const Vector2& start, const Vector2& end,
                               const Vector2& control1, const Vector2& control2);

/// current moved straight towards target by at most speed (per second) times the step.
Vector2 CalculatePhysicsMovement(const Vector2& current, const Vector2& target, float speed,
                                 unsigned int timeStep_ms);
/// value lowered by gravity (per second) times the step.
float CalculateGravityMovement(float value, float gravity, unsigned int timeStep_ms);
/// The velocity slowed by drag (per second); drag can stop a body but never reverse it.
Vector2 CalculateDraggedMovement(const Vector2& velocity, float drag, e_DragMode mode,
                                 unsigned int timeStep_ms);
/// direction turned towards the nearest of eight ways by amount (0..1), keeping its length.
Vector2 GetQuantizedDirection(const Vector2& direction, float amount);
/// 0..7 for the 45-degree sectors centred on 45, 90, ... 315 and 0 degrees (7 is +x).
int ConvertAngleTo8WayDirection(float angle);
/// The weighted mean of the unit directions of the spots as seen from point; (0, 0) without weight.
Vector2 CalculateForceFieldMovement(const std::vector<ForceSpot>& spots, const Vector2& point);

}  // namespace lumo

#endif
