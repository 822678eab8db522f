#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictures {

constexpr double full_turn = 2 * std::numbers::pi;

/// A point, a direction, or a colour with red, green and blue from 0 to 1.
struct vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr vector3 operator+(vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr vector3 operator-(vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr vector3 operator*(vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr void operator+=(vector3 other) { *this = *this + other; }
};

constexpr double dot(vector3 a, vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr vector3 cross(vector3 a, vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline vector3 unit(vector3 v) { return v * (1 / std::sqrt(dot(v, v))); }

template <typename T> constexpr T mix(T from, T to, double share) { return from + (to - from) * share; }

constexpr double clamp_unit(double value) { return std::clamp(value, 0.0, 1.0); }

/// Rises smoothly from 0 to 1 as `value` goes from `start` to `end`.
constexpr double ease(double start, double end, double value) {
    const double t = clamp_unit((value - start) / (end - start));
    return t * t * (3 - 2 * t);
}

} // namespace pictures
