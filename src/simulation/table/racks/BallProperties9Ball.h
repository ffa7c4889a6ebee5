#pragma once

#include "simulation/table/racks/TriangleBallSet.h"

namespace pool::logic {

/// The cue ball and the balls one to nine, racked in a diamond.
class BallProperties9Ball : public TriangleBallSet {
public:
    static constexpr int nBALL_CLASSIFICATION_NUMBERED = 1;
    static constexpr int nBALL_CLASSIFICATION_NINE = 2;

    BallProperties9Ball();

    void rackup() override;
    std::unique_ptr<BallProperties_i> cloneBallProperties() const override;
    std::vector<Point2D> getRackTriangle() override;
    std::vector<Point2D> getRackDiamond();

private:
    fixedpoint::RandomSource m_cRandom = ownRandomSource();
};

} // namespace pool::logic
