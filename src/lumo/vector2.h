#ifndef LUMO_VECTOR2_H
#define LUMO_VECTOR2_H

#include <cmath>
#include <iosfwd>

namespace lumo {

/// A point or direction in the plane; world values are in metres, angles in radians
/// counted from +x towards +y.
class Vector2 {
public:
    /// (0, 0).
    Vector2();
    /// (value, value).
    Vector2(float value);
    /// (x, y).
    Vector2(float x, float y);
    /// A copy.
    Vector2(const Vector2& other) = default;
    /// Nothing to release.
    virtual ~Vector2();

    /// Copies both components.
    Vector2& operator=(const Vector2& other) = default;
    /// Both components set to value.
    Vector2& operator=(float value);
    /// Both components set to value.
    void Set(float value);

    /// Component-wise.
    Vector2& operator+=(const Vector2& other);
    /// Component-wise.
    Vector2& operator-=(const Vector2& other);
    /// Component-wise product.
    Vector2& operator*=(const Vector2& other);
    /// Component-wise quotient; no check for 0.
    Vector2& operator/=(const Vector2& other);
    /// Both components scaled.
    Vector2& operator*=(float scalar);
    /// scalar added to both components.
    Vector2& operator+=(float scalar);

    /// Component-wise sum.
    Vector2 operator+(const Vector2& other) const;
    /// Component-wise difference.
    Vector2 operator-(const Vector2& other) const;
    /// Both components scaled.
    Vector2 operator*(float scalar) const;
    /// Both components divided; no check for 0.
    Vector2 operator/(float scalar) const;
    /// Both components negated.
    Vector2 operator-() const;

    /// Exact comparison of both components; a NaN component never compares equal.
    bool operator==(const Vector2& other) const;
    /// Not operator==.
    bool operator!=(const Vector2& other) const;

    /// x·x' + y·y'.
    float GetDotProduct(const Vector2& other) const;
    /// Lengths below 1e-6 are reported as 0.
    float GetLength() const;
    /// Length of the difference.
    float GetDistance(const Vector2& other) const;
    /// Radians in [0, 2pi); the zero vector gives 0.
    float GetAngle() const;

    /// Turns by angle radians, positive from +x towards +y; returns this.
    Vector2& Rotate(float angle);
    /// A copy turned by angle radians.
    Vector2 GetRotated(float angle) const;

    /// A near-zero vector (both |components| < 1e-6) becomes the fallback, unchanged.
    Vector2& Normalize(const Vector2& fallback);
    /// A unit-length copy, or the fallback for a near-zero vector.
    Vector2 GetNormalized(const Vector2& fallback) const;
    /// Throw std::range_error for a near-zero vector.
    Vector2& Normalize();
    /// A unit-length copy; throws std::range_error for a near-zero vector.
    Vector2 GetNormalized() const;
    /// Cap the length at max; throw std::range_error only if a near-zero vector is longer than max.
    Vector2& NormalizeMax(float max);
    /// A copy with its length capped at max.
    Vector2 GetNormalizedMax(float max) const;

    /// (1, 0).
    static Vector2 GetDefaultVector();

    /// The first component (metres, pixels, or a factor, by use).
    float x;
    /// The second component; on screen it grows downwards.
    float y;

private:
    static constexpr float _SMALL_VALUE = 1e-6f;

    bool IsNearZero() const;
    void ScaleToUnitLength();
};

// The arithmetic every physics step runs many times over is defined here, so it inlines.
inline Vector2::Vector2() : x(0.0f), y(0.0f) {}

inline Vector2::Vector2(float value) : x(value), y(value) {}

inline Vector2::Vector2(float x, float y) : x(x), y(y) {}

inline Vector2::~Vector2() = default;

inline Vector2& Vector2::operator+=(const Vector2& other) {
    x += other.x;
    y += other.y;
    return *this;
}

inline Vector2& Vector2::operator-=(const Vector2& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

inline Vector2& Vector2::operator*=(float scalar) {
    x *= scalar;
    y *= scalar;
    return *this;
}

inline Vector2 Vector2::operator+(const Vector2& other) const {
    return Vector2(x + other.x, y + other.y);
}

inline Vector2 Vector2::operator-(const Vector2& other) const {
    return Vector2(x - other.x, y - other.y);
}

inline Vector2 Vector2::operator*(float scalar) const {
    return Vector2(x * scalar, y * scalar);
}

inline Vector2 Vector2::operator/(float scalar) const {
    return Vector2(x / scalar, y / scalar);
}

inline Vector2 Vector2::operator-() const {
    return Vector2(-x, -y);
}

/// Double precision keeps the squares of large components from overflowing.
inline float Vector2::GetLength() const {
    if (x == 0.0f && y == 0.0f) {
        return 0.0f;
    }
    const double dx = x;
    const double dy = y;
    const float length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return length < _SMALL_VALUE ? 0.0f : length;
}

/// Writes "(x, y)"; lets test failures show the values.
std::ostream& operator<<(std::ostream& stream, const Vector2& vector);

}  // namespace lumo

#endif
