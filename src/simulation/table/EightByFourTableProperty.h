/*
 * Fixes the size, spots and pocket radius of the eight-foot table and serves them through the
 * general table interface. The origin is the centre of the table, with x along its length, so the
 * cushion lines lie at x = ±116.5 and y = ±59.
 */
#pragma once

#include "simulation/table/TableProperties_i.h"

namespace pool::logic {

/// The eight-foot table on which every match is played.
class EightByFourTableProperty : public TableProperties_i {
public:
    static constexpr double nTABLE_LENGTH = 233;
    static constexpr double nTABLE_WIDTH = 118;
    static constexpr double nTABLE_HALF_WIDTH = nTABLE_WIDTH * 0.5;
    static constexpr double nPOCKET_RADIUS = 7;
    // The head and foot spots lie half a width from the centre, at 59, and not at a quarter of the
    // length, which would be 58.25.
    static constexpr Point2D cHEAD_SPOT{-nTABLE_HALF_WIDTH, 0};
    static constexpr Point2D cCENTER_SPOT{0, 0};
    static constexpr Point2D cFOOT_SPOT{nTABLE_HALF_WIDTH, 0};

    std::span<const Point2D> getPocketShapeCorner() const override;
    std::span<const Point2D> getPocketShapeSide() const override;
    std::span<const Point2D> getPockets() const override;
    std::span<const Point2D> getPocketAimPoints() const override;
    double getPocketRadius() const override { return nPOCKET_RADIUS; }
    double getLength() const override { return nTABLE_LENGTH; }
    double getWidth() const override { return nTABLE_WIDTH; }
    Point2D getHeadSpot() const override { return cHEAD_SPOT; }
    Point2D getCenterSpot() const override { return cCENTER_SPOT; }
    Point2D getFootSpot() const override { return cFOOT_SPOT; }
};

} // namespace pool::logic
