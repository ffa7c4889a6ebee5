#pragma once

#include "game/network/match/AimEventPacker.h"

namespace quorvel {

/// What the opponent is shown of the player's aiming.
struct AimSample {
    using Pair = std::array<double, 2>;

    /// The cue's angle in radians from 270 degrees, and the notch's power.
    Pair cue{};
    Pair english{};
    Pair cueBall{};
};

/// Watches the player's aim during a turn, and sends what has changed every now and then.
class AimSender {
public:
    static constexpr int packingInterval = 2000;

    /// Drops what the last turn left unsent.
    void beginTurn(const AimSample& aim);
    /// Once a frame.
    void update(const AimSample& aim, GameCommunicator_i* codec, std::int64_t cueID);

private:
    AimEventPacker m_cAimEventPacker{packingInterval};
    AimSample m_recorded;
    std::int64_t m_turnStart = 0;
};

} // namespace quorvel
