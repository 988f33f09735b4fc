/*
 * Out-of-line members of Vector2: component-wise assignment and arithmetic, exact comparison,
 * angle, rotation and the normalising family. Angle, rotation and unit scaling compute in double
 * and narrow back to float. Normalize, NormalizeMax and their Get forms all come down to
 * IsNearZero followed by ScaleToUnitLength. They differ only in what a near-zero vector does: it
 * either takes a fallback or throws std::range_error.
 */
#include "lumo/vector2.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "lumo/angles.h"

namespace lumo {

Vector2& Vector2::operator=(float value) {
    Set(value);
    return *this;
}

void Vector2::Set(float value) {
    x = value;
    y = value;
}

Vector2& Vector2::operator*=(const Vector2& other) {
    x *= other.x;
    y *= other.y;
    return *this;
}

Vector2& Vector2::operator/=(const Vector2& other) {
    x /= other.x;
    y /= other.y;
    return *this;
}

Vector2& Vector2::operator+=(float scalar) {
    x += scalar;
    y += scalar;
    return *this;
}

// Because the comparison is exact, -0.0f and 0.0f compare equal here.
bool Vector2::operator==(const Vector2& other) const {
    return x == other.x && y == other.y;
}

bool Vector2::operator!=(const Vector2& other) const {
    return !(*this == other);
}

float Vector2::GetDotProduct(const Vector2& other) const {
    return x * other.x + y * other.y;
}

float Vector2::GetDistance(const Vector2& other) const {
    return (*this - other).GetLength();
}

// atan2 gives (-π, π]; a negative result is lifted by a full turn, e.g. (0, -1) gives -π/2 and
// then 3π/2.
float Vector2::GetAngle() const {
    float angle = static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    if (angle < 0.0f) {
        angle += _TWO_PI;
    }
    // A tiny negative angle wraps onto 2pi itself, which is the same direction as 0;
    // comparing with 0 also turns -0 into +0.
    if (angle >= _TWO_PI || angle == 0.0f) {
        return 0.0f;
    }
    return angle;
}

// The old components are held in double so y is computed from x as it was before the turn; turning
// (1, 0) by π/2 gives about (0, 1).
Vector2& Vector2::Rotate(float angle) {
    const double cosine = std::cos(static_cast<double>(angle));
    const double sine = std::sin(static_cast<double>(angle));
    const double oldX = x;
    const double oldY = y;
    x = static_cast<float>(oldX * cosine - oldY * sine);
    y = static_cast<float>(oldX * sine + oldY * cosine);
    return *this;
}

Vector2 Vector2::GetRotated(float angle) const {
    Vector2 rotated(x, y);
    return rotated.Rotate(angle);
}

Vector2& Vector2::Normalize(const Vector2& fallback) {
    if (IsNearZero()) {
        x = fallback.x;
        y = fallback.y;
    } else {
        ScaleToUnitLength();
    }
    return *this;
}

Vector2 Vector2::GetNormalized(const Vector2& fallback) const {
    Vector2 normalized(x, y);
    return normalized.Normalize(fallback);
}

Vector2& Vector2::Normalize() {
    if (IsNearZero()) {
        throw std::range_error("[Vector2::Normalize] Trying to normalize 0-vector");
    }
    ScaleToUnitLength();
    return *this;
}

Vector2 Vector2::GetNormalized() const {
    Vector2 normalized(x, y);
    return normalized.Normalize();
}

// (3, 4) with max 2 becomes (1.2, 1.6), while (0.3, 0.4) with max 2 comes back unchanged.
Vector2& Vector2::NormalizeMax(float max) {
    if (GetLength() > max) {
        Normalize();
        *this *= max;
    }
    return *this;
}

Vector2 Vector2::GetNormalizedMax(float max) const {
    if (GetLength() > max) {
        return GetNormalized() * max;
    }
    return Vector2(x, y);
}

Vector2 Vector2::GetDefaultVector() {
    return Vector2(1.0f, 0.0f);
}

// Each component is tested on its own, so a vector with both components just below 1e-6 counts as
// near zero even though its length is a little above 1e-6.
bool Vector2::IsNearZero() const {
    return std::fabs(x) < _SMALL_VALUE && std::fabs(y) < _SMALL_VALUE;
}

// Both callers test IsNearZero first, so the square root is at least 1e-6 and the inverse length
// is finite.
void Vector2::ScaleToUnitLength() {
    // Double precision keeps the squares of large components from overflowing.
    const double dx = x;
    const double dy = y;
    const double inverseLength = 1.0 / std::sqrt(dx * dx + dy * dy);
    x = static_cast<float>(dx * inverseLength);
    y = static_cast<float>(dy * inverseLength);
}

std::ostream& operator<<(std::ostream& stream, const Vector2& vector) {
    return stream << "(" << vector.x << ", " << vector.y << ")";
}

}  // namespace lumo
