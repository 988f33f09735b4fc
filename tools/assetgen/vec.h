#pragma once

#include <cmath>

namespace assetgen {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(const Vec3& a, const Vec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(const Vec3& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float Length(const Vec3& a) {
    return std::sqrt(Dot(a, a));
}
inline Vec3 Normalized(const Vec3& a) {
    return a * (1.0f / Length(a));
}
// Turns about the vertical axis, from +x towards +y.
inline Vec3 RotatedAboutZ(const Vec3& a, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c, a.z};
}
// Turns about the sideways axis; a positive angle tips +z towards +x.
inline Vec3 RotatedAboutY(const Vec3& a, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {a.x * c + a.z * s, a.y, a.z * c - a.x * s};
}

}  // namespace assetgen
