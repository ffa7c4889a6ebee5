/*
 * Maps lengths and points between table centimetres and drawing units by a uniform scale and an
 * offset. Positions use both, sizes only the scale, and the logical getters undo the visual ones.
 */
#pragma once

#include "simulation/math/Fixed.h"
#include "simulation/math/Point2D.h"

namespace pool::logic {

/// Converts between the simulation's centimetres and drawing units.
class UnitConverter {
public:
    /// (x, y) is the table centre in drawing units; scale is drawing units per centimetre.
    UnitConverter(double x, double y, double scale) { reinit(x, y, scale); }

    /// Returns whether anything changed.
    bool reinit(double x, double y, double scale) {
        // An exact comparison, so even the smallest difference counts as a change. The constructor
        // comes through here too, which is why the fields need their initial zeros.
        if (x == m_nVisualTablePositionX && y == m_nVisualTablePositionY && scale == m_nVisualScale)
            return false;
        setVisualTablePosition(x, y);
        setVisualScale(scale);
        return true;
    }

    void setVisualTablePosition(double x, double y) {
        m_nVisualTablePositionX = x;
        m_nVisualTablePositionY = y;
    }
    void setVisualScale(double scale) { m_nVisualScale = scale; }
    double getVisualScale() const { return m_nVisualScale; }

    double getVisualSize(double size) const { return m_nVisualScale * size; }
    double getVisualXPosition(double x) const { return m_nVisualTablePositionX + getVisualSize(x); }
    double getVisualYPosition(double y) const { return m_nVisualTablePositionY + getVisualSize(y); }
    Point2D getVisualPoint(Point2D p) const { return {getVisualXPosition(p.m_nX), getVisualYPosition(p.m_nY)}; }

    // With a scale of 0, Fixed::div gives the largest double instead of infinity or NaN.
    double getLogicalSize(double size) const { return Fixed::div(size, m_nVisualScale); }
    // The offset comes off before the division, the reverse of getVisualXPosition: with the centre
    // at 400 and a scale of 3, 20 cm is drawn at 460, and (460 - 400) / 3 is 20 again.
    double getLogicalXPosition(double x) const { return getLogicalSize(x - m_nVisualTablePositionX); }
    double getLogicalYPosition(double y) const { return getLogicalSize(y - m_nVisualTablePositionY); }
    Point2D getLogicalPoint(Point2D p) const { return {getLogicalXPosition(p.m_nX), getLogicalYPosition(p.m_nY)}; }

private:
    double m_nVisualTablePositionX = 0;
    double m_nVisualTablePositionY = 0;
    double m_nVisualScale = 0;
};

} // namespace pool::logic
