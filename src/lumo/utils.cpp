/*
 * Scalar helpers and per-step motion rules for Vector2 values. The scalar helpers wrap, clamp,
 * ease and draw random numbers. The motion rules cover moving towards a target, gravity, drag,
 * eight-way snapping and a force field built from ForceSpot sources. Each motion function takes
 * the step in milliseconds and multiplies by 0.001, so speed, gravity and drag are rates per
 * second. Directions are made unit length through GetNormalized with a (0, 0) fallback, so a zero
 * difference gives a zero direction rather than an exception. Random draws on, and advances, the
 * process-wide rand() state.
 */
#include "lumo/utils.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "lumo/angles.h"

namespace lumo {

namespace {

constexpr float _PI_OVER_8 = 0.3926991f;
constexpr float _MOVEMENT_EPSILON = 0.001f;
constexpr float _MILLISECONDS_TO_SECONDS = 0.001f;

// Deceleration per second for the mode, e.g. drag 0.5 at speed 4 gives 2 when linear and 8 when
// quadratic; DRAG_CONSTANT and any unlisted mode give drag itself.
float DragCoefficient(float drag, e_DragMode mode, float speed) {
    switch (mode) {
        case DRAG_LINEAR:
            return drag * speed;
        case DRAG_QUADRATIC:
            return drag * speed * speed;
        default:
            return drag;
    }
}

// Weight 1 at the spot's position, falling linearly to 0 at radius and then raised to exponent,
// e.g. radius 10, distance 5 and exponent 2 give 0.5² = 0.25; beyond the radius the clamp holds it
// at 0, and the caller then skips the spot.
float SpotWeightFactor(const ForceSpot& spot, float distance) {
    if (spot.useRadius == 0) {
        return 1.0f;
    }
    float factor = Clamp(1.0f - distance / spot.radius, 0.0f, 1.0f);
    if (spot.exponent != 1.0f) {
        factor = std::pow(factor, spot.exponent);
    }
    return factor;
}

}  // namespace

ForceSpot::ForceSpot()
    : position(0.0f, 0.0f), type(0), useRadius(0), exponent(1.0f), strength(0.0f), radius(0.0f) {}

// C++ % keeps the sign of a, so a negative a is folded back: Modulo(-7, 3) gives (3 - 1) % 3 = 2,
// and the last % turns an exact multiple such as -6 into 0 instead of 3.
int Modulo(int a, int b) {
    if (a >= 0) {
        return a % b;
    }
    return (b - std::abs(a % b)) % b;
}

// Worked in double; the result takes the sign of b, e.g. ModuloFloat(-0.25, 1) gives -0.25 - (-1)
// = 0.75.
float ModuloFloat(float a, float b) {
    const double da = a;
    const double db = b;
    return static_cast<float>(da - std::floor(da / db) * db);
}

float ModulateIntoRange(float value, float min, float max) {
    assert(max > min);
    const float step = max - min;
    assert(step > 0);
    // Reduce far-away values first: stepping alone never ends for values so large that adding
    // the step does not change them.
    if (value < min || value >= max) {
        value = min + std::fmod(value - min, step);
    }
    // fmod keeps the sign of value - min, so a value below min comes out just under min and one
    // step brings it into range, e.g. -370 in [0, 360) becomes -10 and then 350.
    while (value < min) {
        value += step;
    }
    // Rounding in min + fmod can land exactly on max, and this loop moves such a value back onto
    // min.
    while (value >= max) {
        value -= step;
    }
    return value;
}

float Clamp(float value, float min, float max) {
    assert(max >= min);
    if (min > value) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

// Value 15 in [10, 20] gives 0.5; anything at or above 20 gives 1.
float NormalizedClamp(float value, float min, float max) {
    assert(max > min);
    return (Clamp(value, min, max) - min) / (max - min);
}

// The sine term rises from 0 at t = 0 to 1 at t = 1 with a flat slope at both ends; taking _PI as
// π, t = 0.25 with amount 0.5 gives 0.146 × 0.5 + 0.25 × 0.5 ≈ 0.198.
float Curve(float t, float amount) {
    return (std::sin((t - 0.5f) * _PI) * 0.5f + 0.5f) * amount + t * (1.0f - amount);
}

// -0.0f also counts as positive, because -0.0f >= 0.0f holds; NaN gives -1.
int SignSide(float value) {
    return value >= 0.0f ? 1 : -1;
}

float Random(float min, float max) {
    // RAND_MAX rather than a fixed 32767: glibc's rand() reaches 2^31 - 1.
    const double unit = static_cast<double>(std::rand()) / RAND_MAX;
    return static_cast<float>(min + unit * (max - min));
}

Vector2 PointOnLine(float t, const Vector2& a, const Vector2& b) {
    return a + (b - a) * t;
}

// De Casteljau's construction: three interpolations along the control polygon, two between those
// points and a last one, e.g. t = 0.5 with start (0, 0), control1 (0, 1), control2 (1, 1) and end
// (1, 0) gives (0.5, 0.75).
Vector2 GetCubicBezierPosition(float t, const Vector2& start, const Vector2& end,
                               const Vector2& control1, const Vector2& control2) {
    const Vector2 p = PointOnLine(t, start, control1);
    const Vector2 q = PointOnLine(t, control1, control2);
    const Vector2 r = PointOnLine(t, control2, end);
    const Vector2 s = PointOnLine(t, p, q);
    const Vector2 u = PointOnLine(t, q, r);
    return PointOnLine(t, s, u);
}

// The step is capped at speed × seconds: speed 2 over 8 ms allows 0.016, so a target 0.01 away is
// reached exactly and one 1 away is approached by 0.016; a gap of 0.001 or less counts as arrived
// and gives no movement.
Vector2 CalculatePhysicsMovement(const Vector2& current, const Vector2& target, float speed,
                                 unsigned int timeStep_ms) {
    Vector2 difference = target - current;
    if (difference.GetLength() > _MOVEMENT_EPSILON) {
        difference.NormalizeMax(timeStep_ms * speed * _MILLISECONDS_TO_SECONDS);
    } else {
        difference = Vector2(0.0f, 0.0f);
    }
    return current + difference;
}

// Gravity 9.8 over 8 ms lowers value by 0.0784; the 0.001 literal makes the product double before
// it narrows.
float CalculateGravityMovement(float value, float gravity, unsigned int timeStep_ms) {
    return value - static_cast<float>(timeStep_ms * gravity * 0.001);
}

// The deceleration points along the velocity and is capped at the current speed before it is
// subtracted, e.g. velocity (10, 0), constant drag 5 and 8 ms take off 0.04 to give (9.96, 0).
Vector2 CalculateDraggedMovement(const Vector2& velocity, float drag, e_DragMode mode,
                                 unsigned int timeStep_ms) {
    if (mode == DRAG_NONE) {
        return velocity;
    }
    const float speed = velocity.GetLength();
    const float coefficient = DragCoefficient(drag, mode, speed);
    const Vector2 deceleration = velocity.GetNormalized(Vector2(0.0f, 0.0f)) * coefficient *
                                 (timeStep_ms * _MILLISECONDS_TO_SECONDS);
    return velocity - deceleration.GetNormalizedMax(speed);
}

// The angle is rounded to the nearest eighth of a turn, (1, 0) is rotated there and mixed with the
// unit direction by amount, and the mix is made unit length again and scaled to the input length,
// e.g. 30 degrees gives 30/360 × 8 = 0.67, which rounds to 1, i.e. 45 degrees; a zero direction
// stays zero because its length is 0.
Vector2 GetQuantizedDirection(const Vector2& direction, float amount) {
    const Vector2 normalized = direction.GetNormalized(Vector2(0.0f, 0.0f));
    const float eighths = std::round(normalized.GetAngle() / _TWO_PI * 8.0f);
    const Vector2 snapped = Vector2::GetDefaultVector().GetRotated(eighths / 8.0f * _TWO_PI);
    const Vector2 blend = normalized * (1.0f - amount) + snapped * amount;
    return blend.GetNormalized(normalized) * direction.GetLength();
}

// The angle is shifted back by _PI_OVER_8, folded into [0, 1) turns and cut into eighths: with
// _TWO_PI as 2π, angle 0 gives -0.0625, which folds to 0.9375 and lands in sector 7, and π/2 gives
// 0.1875, which lands in sector 1.
int ConvertAngleTo8WayDirection(float angle) {
    const float turns = ModuloFloat((angle - _PI_OVER_8) / _TWO_PI, 1.0f);
    const float sector = std::floor(turns * 8.0f);
    // Rounding at the wrap can give 8; a non-finite angle gives NaN, which fails both tests
    // and ends up as 0 before any conversion to int.
    if (!(sector >= 0.0f)) {
        return 0;
    }
    return sector > 7.0f ? 7 : static_cast<int>(sector);
}

// Each spot with positive weight adds its unit direction, towards it or for type 1 away from it,
// times strength × fall-off factor, and the sum is divided by the total weight; with positive
// strengths the result is at most unit length, and two equal spots straight left and right cancel
// to (0, 0).
Vector2 CalculateForceFieldMovement(const std::vector<ForceSpot>& spots, const Vector2& point) {
    Vector2 sum(0.0f, 0.0f);
    float totalWeight = 0.0f;
    for (const ForceSpot& spot : spots) {
        const float factor = SpotWeightFactor(spot, point.GetDistance(spot.position));
        if (factor > 0.0f) {
            Vector2 direction = (spot.position - point).GetNormalized(Vector2(0.0f, 0.0f));
            if (spot.type == 1) {
                direction = -direction;
            }
            const float weight = spot.strength * factor;
            sum += direction * weight;
            totalWeight += weight;
        }
    }
    // A total weight of 0, from no spot in reach or from strengths that cancel, returns (0, 0)
    // instead of dividing by zero.
    if (totalWeight != 0.0f) {
        return sum / totalWeight;
    }
    return Vector2(0.0f, 0.0f);
}

}  // namespace lumo
