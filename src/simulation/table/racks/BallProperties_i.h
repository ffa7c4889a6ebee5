#pragma once

#include "simulation/table/LogicalBall.h"

#include <memory>
#include <vector>

namespace pool::logic {

/// The balls of one kind of game, and how they are racked.
class BallProperties_i {
public:
    virtual ~BallProperties_i() = default;

    /// Indexed by ball number. The list never changes its length, so references to the balls stay valid.
    virtual std::vector<LogicalBall>& getBalls() = 0;
    virtual void rackup() = 0;
    /// A new set of the same kind, with its balls off the table.
    virtual std::unique_ptr<BallProperties_i> cloneBallProperties() const = 0;
};

} // namespace pool::logic
