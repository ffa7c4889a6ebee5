#pragma once

#include "simulation/table/racks/TriangleBallSet.h"

namespace pool::logic {

/// The cue ball, fifteen reds and six colours, on the spots of a twelve-foot table.
class BallPropertiesSnooker : public TriangleBallSet {
public:
    static constexpr int nBALL_CLASSIFICATION_RED = 1;
    static constexpr int nBALL_CLASSIFICATION_YELLOW = 2;
    static constexpr int nBALL_CLASSIFICATION_GREEN = 3;
    static constexpr int nBALL_CLASSIFICATION_BROWN = 4;
    static constexpr int nBALL_CLASSIFICATION_BLUE = 5;
    static constexpr int nBALL_CLASSIFICATION_PINK = 6;
    static constexpr int nBALL_CLASSIFICATION_BLACK = 7;

    BallPropertiesSnooker();

    void rackup() override;
    std::unique_ptr<BallProperties_i> cloneBallProperties() const override;
    std::vector<Point2D> getRackTriangle() override;

private:
    fixedpoint::RandomSource m_cRandom = ownRandomSource();
};

} // namespace pool::logic
