#pragma once

#include "simulation/math/Point2D.h"

namespace pool::logic {

/// An upright rectangle; its bottom is the side of larger y.
struct Rect2D {
    double m_nX = 0;
    double m_nY = 0;
    double m_nWidth = 0;
    double m_nHeight = 0;

    constexpr Rect2D() = default;
    constexpr Rect2D(double x, double y, double width, double height)
        : m_nX(x), m_nY(y), m_nWidth(width), m_nHeight(height) {}

    constexpr double getRight() const { return m_nX + m_nWidth; }
    constexpr double getBottom() const { return m_nY + m_nHeight; }

    /// The right and bottom sides are outside.
    constexpr bool isPointInside(double x, double y) const {
        return m_nX <= x && x < getRight() && m_nY <= y && y < getBottom();
    }
    constexpr bool isPointInside(Point2D point) const { return isPointInside(point.m_nX, point.m_nY); }

    bool operator==(const Rect2D&) const = default;
};

} // namespace pool::logic
