#pragma once

#include <cstdint>
#include <string>

namespace pool::logic {

/// The clock, score and statistics of a timed game, as its display reads them. Times are in milliseconds.
class MiniGameRules_i {
public:
    virtual ~MiniGameRules_i() = default;

    /// Ends the game if the rack's time is up.
    virtual void checkTime() = 0;
    /// The display has counted a cleared rack's bonus: on to the next rack.
    virtual void timeBonusCountingDone() = 0;
    /// Makes the next game resume at the start of the banked rack.
    virtual void replayRack() = 0;

    virtual int getState() const = 0;
    virtual int getRack() const = 0;
    virtual int getScore() const = 0;
    virtual int getBankedRack() const = 0;
    virtual int getBankedScore() const = 0;
    virtual std::int64_t getTimeLeft() const = 0;

    virtual int getShotsMade() const = 0;
    virtual int getLegalShots() const = 0;
    virtual int getBallsPotted() const = 0;
    virtual int getBiggestCombo() const = 0;
    virtual std::int64_t getFastestRackTime() const = 0;
    /// The average for one shot.
    virtual std::int64_t getAimTime() const = 0;
    virtual std::string getAccuracy() const = 0;
    virtual std::string getAimTimePerShot() const = 0;
};

} // namespace pool::logic
