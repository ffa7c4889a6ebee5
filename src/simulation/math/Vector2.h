/*
 * Supplies plane vector arithmetic whose mutators all end in init, which builds the new value from
 * the old components before assigning it, so no step reads a half-updated vector.
 */
#pragma once

#include "simulation/math/Fixed.h"

namespace pool::fixedpoint {

/// A position or velocity in the plane of the table.
struct Vector2 {
    double m_nX = 0;
    double m_nY = 0;

    constexpr Vector2() = default;
    constexpr Vector2(double x, double y) : m_nX(x), m_nY(y) {}

    double getX() const { return m_nX; }
    double getY() const { return m_nY; }
    double getLength() const { return Fixed::sqrt(dotProduct(*this)); }
    double dotProduct(Vector2 other) const { return m_nX * other.m_nX + m_nY * other.m_nY; }

    void init(double x, double y) { *this = {x, y}; }
    void add(double x, double y) { init(m_nX + x, m_nY + y); }
    void add(Vector2 other) { add(other.m_nX, other.m_nY); }
    void sub(double x, double y) { init(m_nX - x, m_nY - y); }
    void sub(Vector2 other) { sub(other.m_nX, other.m_nY); }
    void scale(double factor) { init(m_nX * factor, m_nY * factor); }
    // For length 10, (3, 4) has length 5, so the factor is 2 and the result (6, 8). A zero vector
    // hands Fixed::div a divisor of 0.
    void setLength(double length) { scale(Fixed::div(length, getLength())); }

    void normalize() {
        const double length = getLength();
        init(Fixed::div(m_nX, length), Fixed::div(m_nY, length));
    }

    /// Counter-clockwise.
    void rotate(double radians) {
        const auto [s, c] = FastMath::sinCos(radians);
        // With a quarter turn s is 1 and c is 0, so (1, 0) becomes (0, 1).
        init(c * m_nX - s * m_nY, s * m_nX + c * m_nY);
    }

    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.m_nX - b.m_nX, a.m_nY - b.m_nY}; }
    bool operator==(const Vector2&) const = default;
};

} // namespace pool::fixedpoint

namespace pool::logic {
using fixedpoint::Vector2;
}
