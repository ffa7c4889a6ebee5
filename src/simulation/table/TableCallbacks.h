#pragma once

namespace pool::logic {

struct TableBallEvent;

/// Told at once when a shot starts.
class ShotMadeCallback_i {
public:
    virtual ~ShotMadeCallback_i() = default;
    virtual void shotMade() = 0;
};

/// Told at once, in the middle of a slice, when a ball drops.
class BallEnteredPocketCallback_i {
public:
    virtual ~BallEnteredPocketCallback_i() = default;
    virtual void ballEnteredPocket(const TableBallEvent& event) = 0;
};

} // namespace pool::logic
