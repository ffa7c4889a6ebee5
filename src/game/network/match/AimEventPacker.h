// Condenses the player's aiming to the first and the latest value of each input, and ships those now and then.
#pragma once

#include "protocol/match/AimEvent.h"

#include <array>
#include <optional>

namespace quorvel {

class GameCommunicator_i;

/// Times are milliseconds on the caller's clock.
class AimEventPacker {
public:
    explicit AimEventPacker(int packingIntervalInMillis) : m_nPackingIntervalInMillis(packingIntervalInMillis) {}

    void cueMovement(double angle, double power, std::int64_t time);
    void english(double x, double y, std::int64_t time);
    void cueBallDrag(double x, double y, std::int64_t time);

    /// Ships the pack once its oldest change is more than the interval ago. Without a communicator it is dropped.
    void process(std::int64_t time, GameCommunicator_i* communicator, std::int64_t cueID);
    void forceFlush(GameCommunicator_i* communicator, std::int64_t cueID);

    /// Forgets what has not been shipped.
    void reset() { m_changes = {}; }
    void abort() { reset(); }

private:
    struct Sample {
        double first;
        double second;
        std::int64_t time;
    };
    struct Change {
        Sample start;
        Sample stop;
    };

    void record(std::uint8_t type, Sample sample);
    std::optional<std::int64_t> getOldestStartTimestamp() const;
    std::optional<AimEvent> pack(std::uint8_t type, std::int64_t oldest, std::int64_t cueID) const;

    int m_nPackingIntervalInMillis;
    std::array<std::optional<Change>, AimEvent::typeCount> m_changes;
};

} // namespace quorvel
