#pragma once

namespace pool::logic {

/// A place on the table, in centimetres from its centre.
struct Point2D {
    double m_nX = 0;
    double m_nY = 0;

    constexpr Point2D() = default;
    constexpr Point2D(double x, double y) : m_nX(x), m_nY(y) {}

    bool operator==(const Point2D&) const = default;
};

} // namespace pool::logic
