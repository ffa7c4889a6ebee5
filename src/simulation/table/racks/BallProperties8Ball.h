#pragma once

#include "simulation/table/racks/TriangleBallSet.h"

namespace pool::logic {

/// The cue ball, seven solids, the eight and seven stripes.
class BallProperties8Ball : public TriangleBallSet {
public:
    static constexpr int BALL_CLASSIFICATION_SOLID = 1;
    static constexpr int BALL_CLASSIFICATION_STRIPED = 2;
    static constexpr int BALL_CLASSIFICATION_EIGHT = 3;

    BallProperties8Ball();

    void rackup() override;
    std::unique_ptr<BallProperties_i> cloneBallProperties() const override;
    std::vector<Point2D> getRackTriangle() override;
};

} // namespace pool::logic
