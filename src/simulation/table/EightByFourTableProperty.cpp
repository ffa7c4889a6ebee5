/*
 * Holds the pocket geometry of the eight-foot table as constant arrays and hands out views of
 * them. The jaws are relative to a table corner or to the middle of a long side, while pockets and
 * aim points are relative to the table centre. The arrays live as long as the program, so the
 * returned spans stay valid.
 */
#include "simulation/table/EightByFourTableProperty.h"

#include "simulation/table/racks/BallPropertiesCue.h"

namespace pool::logic {
namespace {

// The long decimals are the doubles that peers use, one ulp from the round figures.
constexpr Point2D cornerJaw[] = {{0, 10.673},
                                 {-8.6205, 1.642},
                                 {-9.030999999999999, -3.284},
                                 {-6.9784999999999995, -6.9784999999999995},
                                 {-3.284, -9.030999999999999},
                                 {1.642, -8.6205},
                                 {10.673, 0}};

constexpr Point2D sideJaw[] = {{-11.9, 0},    {-6.8, -5.1}, {-6.3, -9.5}, {-4.1, -12.75}, {0, -14},
                               {4.1, -12.75}, {6.3, -9.5},  {6.8, -5.1},  {11.9, 0}};

constexpr Point2D pockets[] = {{-118, -60.5}, {0, -65.4}, {118, -60.5}, {118, 60.5}, {0, 65.4}, {-118, 60.5}};

constexpr double r = BallPropertiesCue::nBALL_RADIUS;
// In the same order as the pockets, so that one index serves both. Each y lies one ball radius
// nearer the table's middle than the pocket centre; the corner x values are drawn in from 119, not
// from the pockets' 118.
constexpr Point2D aimPoints[] = {{r - 119, r - 60.5}, {0, r - 65.4}, {119 - r, r - 60.5},
                                 {119 - r, 60.5 - r}, {0, 65.4 - r}, {r - 119, 60.5 - r}};

} // namespace

std::span<const Point2D> EightByFourTableProperty::getPocketShapeCorner() const {
    return cornerJaw;
}

std::span<const Point2D> EightByFourTableProperty::getPocketShapeSide() const {
    return sideJaw;
}

std::span<const Point2D> EightByFourTableProperty::getPockets() const {
    return pockets;
}

std::span<const Point2D> EightByFourTableProperty::getPocketAimPoints() const {
    return aimPoints;
}

} // namespace pool::logic
