#pragma once

#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <gmock/gmock.h>

namespace pool::logic {

/// An eight-ball table with every ball off it.
class TableFixture : public testing::Test {
protected:
    static constexpr double radius = BallPropertiesCue::nBALL_RADIUS;

    TableFixture() { fixedpoint::FastMath::seedRandom(1); }

    LogicalBall& ball(std::size_t number) { return table.getBalls().at(number); }

    /// Spots the balls from the cue ball upwards.
    void place(std::initializer_list<Point2D> spots) {
        std::size_t number = 0;
        for (const Point2D spot : spots)
            ball(number++).spot(spot.m_nX, spot.m_nY);
    }

    std::shared_ptr<BallProperties8Ball> ballSet = std::make_shared<BallProperties8Ball>();
    Table table{std::make_shared<EightByFourTableProperty>(), ballSet};
};

} // namespace pool::logic
