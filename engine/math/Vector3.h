/*
 * Component-wise arithmetic on three floats, usable in constant expressions except for length and
 * distance, which go through std::sqrt.
 */
#pragma once
// A 3D vector of floats: scene positions keep a z for draw depth, scales keep a z for symmetry.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected; XY() goes the other
    // way and drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: widening is always safe

    constexpr Vector2 XY() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Compares exactly, without a tolerance, so results that differ by a rounding step are
    // unequal.
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // t is not clamped: from 2 to 6, t = 0.5 gives 4 and t = 1.5 runs on to 8.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Lets the factor stand on the left; the member operator only covers vector * float.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
