#pragma once

#include "simulation/table/racks/BallProperties_i.h"

namespace pool::logic {

/// The cue ball alone, and the base of every other ball set.
class BallPropertiesCue : public BallProperties_i {
public:
    static constexpr int BALL_CLASSIFICATION_CUE = 0;
    /// Balls are larger than life, to be readable on a phone.
    static constexpr double nBALL_RADIUS_OVER_SIZE = 1.45;
    static constexpr double nBALL_RADIUS = 2.8575 * nBALL_RADIUS_OVER_SIZE;
    static constexpr double nPOSITION_VARIATION = 0.1;
    static constexpr double nRANDOM_BETWEEN_BALLS = 0.01;
    static constexpr double nMIN_SPACE_BETWEEN_BALLS = 0.01;
    static constexpr double nMAX_SPACE_BETWEEN_BALLS = nMIN_SPACE_BETWEEN_BALLS + nRANDOM_BETWEEN_BALLS;
    static constexpr double nHALF_SPACE_BETWEEN_BALLS = nMAX_SPACE_BETWEEN_BALLS / 2;
    static constexpr double nQUARTER_SPACE_BETWEEN_BALLS = nHALF_SPACE_BETWEEN_BALLS / 2;

    BallPropertiesCue();

    std::vector<LogicalBall>& getBalls() override { return m_cBalls; }
    void rackup() override;
    std::unique_ptr<BallProperties_i> cloneBallProperties() const override;

    static double getBallRadius() { return nBALL_RADIUS; }
    static double randomBetweenBalls();

protected:
    /// For constructors only: appends balls with the next numbers.
    void addBalls(int count, int classification);

    std::vector<LogicalBall> m_cBalls;
};

} // namespace pool::logic
