/*
 * Does vector arithmetic on three components; a length is the root of the vector's dot product
 * with itself, and changes pass through init, which assigns all three from values computed
 * beforehand.
 */
#pragma once

#include "simulation/math/Fixed.h"

namespace pool::fixedpoint {

/// A spin or an axis of rotation; z points up from the table.
struct Vector3 {
    double m_nX = 0;
    double m_nY = 0;
    double m_nZ = 0;

    constexpr Vector3() = default;
    constexpr Vector3(double x, double y, double z) : m_nX(x), m_nY(y), m_nZ(z) {}

    double getX() const { return m_nX; }
    double getY() const { return m_nY; }
    double getZ() const { return m_nZ; }
    double getLength() const { return Fixed::sqrt(dot(*this)); }
    // Adds x and y before z; floating-point addition is not associative, so another grouping could
    // change the last bits of a length.
    double dot(const Vector3& other) const { return (m_nX * other.m_nX + m_nY * other.m_nY) + m_nZ * other.m_nZ; }

    void init(double x, double y, double z) { *this = {x, y, z}; }
    void scale(double factor) { init(m_nX * factor, m_nY * factor, m_nZ * factor); }
    void setLength(double length) { scale(Fixed::div(length, getLength())); }

    void unit() {
        const double length = getLength();
        // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
        init(Fixed::div(m_nX, length), Fixed::div(m_nY, length), Fixed::div(m_nZ, length));
    }

    bool operator==(const Vector3&) const = default;
};

} // namespace pool::fixedpoint

namespace pool::logic {
using fixedpoint::Vector3;
}
