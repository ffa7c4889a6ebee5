#pragma once

#include "simulation/math/Point2D.h"

#include <span>

namespace pool::logic {

/// The geometry of a table: origin at its centre, x along its length, the head end at negative x.
class TableProperties_i {
public:
    virtual ~TableProperties_i() = default;

    /// The jaw of a corner pocket, relative to where the cushion lines meet; the positive axes point into the table.
    virtual std::span<const Point2D> getPocketShapeCorner() const = 0;
    /// The jaw of a side pocket, relative to the middle of the cushion line; negative y points away from the table.
    virtual std::span<const Point2D> getPocketShapeSide() const = 0;
    /// The pocket centres, counter-clockwise from the head corner at negative y.
    virtual std::span<const Point2D> getPockets() const = 0;
    virtual std::span<const Point2D> getPocketAimPoints() const = 0;
    virtual double getPocketRadius() const = 0;
    virtual double getLength() const = 0;
    virtual double getWidth() const = 0;
    virtual Point2D getHeadSpot() const = 0;
    virtual Point2D getCenterSpot() const = 0;
    virtual Point2D getFootSpot() const = 0;
};

} // namespace pool::logic
