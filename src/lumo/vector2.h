#ifndef LUMO_VECTOR2_H
#define LUMO_VECTOR2_H

#include <iosfwd>

namespace lumo {

// A point or direction in the plane; world values are in metres, angles in radians
// counted from +x towards +y.
class Vector2 {
public:
    Vector2();
    Vector2(float value);
    Vector2(float x, float y);
    Vector2(const Vector2& other) = default;
    virtual ~Vector2();

    Vector2& operator=(const Vector2& other) = default;
    Vector2& operator=(float value);
    void Set(float value);

    Vector2& operator+=(const Vector2& other);
    Vector2& operator-=(const Vector2& other);
    Vector2& operator*=(const Vector2& other);
    Vector2& operator/=(const Vector2& other);
    Vector2& operator*=(float scalar);
    Vector2& operator+=(float scalar);

    Vector2 operator+(const Vector2& other) const;
    Vector2 operator-(const Vector2& other) const;
    Vector2 operator*(float scalar) const;
    Vector2 operator/(float scalar) const;
    Vector2 operator-() const;

    // Exact comparison of both components; a NaN component never compares equal.
    bool operator==(const Vector2& other) const;
    bool operator!=(const Vector2& other) const;

    float GetDotProduct(const Vector2& other) const;
    // Lengths below 1e-6 are reported as 0.
    float GetLength() const;
    float GetDistance(const Vector2& other) const;
    // Radians in [0, 2pi); the zero vector gives 0.
    float GetAngle() const;

    Vector2& Rotate(float angle);
    Vector2 GetRotated(float angle) const;

    // A near-zero vector (both |components| < 1e-6) becomes the fallback, unchanged.
    Vector2& Normalize(const Vector2& fallback);
    Vector2 GetNormalized(const Vector2& fallback) const;
    // Throw std::range_error for a near-zero vector.
    Vector2& Normalize();
    Vector2 GetNormalized() const;
    // Cap the length at max; throw std::range_error only if a near-zero vector is longer than max.
    Vector2& NormalizeMax(float max);
    Vector2 GetNormalizedMax(float max) const;

    // (1, 0).
    static Vector2 GetDefaultVector();

    float x;
    float y;

private:
    bool IsNearZero() const;
    void ScaleToUnitLength();
};

// Writes "(x, y)"; lets test failures show the values.
std::ostream& operator<<(std::ostream& stream, const Vector2& vector);

}  // namespace lumo

#endif
