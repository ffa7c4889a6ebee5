#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tindral {

/// A point, size or direction on the screen, with y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::hypot(x, y); }
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

/// An upright rectangle, given by its lower left and upper right corners.
struct Bounds {
    Vec2 min;
    Vec2 max;

    bool operator==(const Bounds&) const = default;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

inline constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

/// Also turns NaN into 0.
inline float clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

/// From `from` to `to` as `share` goes from 0 to 1, and no further.
template <class T>
T mix(T from, T to, float share) {
    return from + (to - from) * clamp01(share);
}

/// The share of the way from `from` to `to` at which `value` lies, in 0..1.
inline float inverseMix(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

inline float smoothStep(float share) {
    share = clamp01(share);
    return share * share * (3 - 2 * share);
}

inline float distance(Vec2 from, Vec2 to) {
    return (to - from).length();
}

inline float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    return distance(from, to) <= step ? to : from + (to - from).normalized() * step;
}

} // namespace tindral
