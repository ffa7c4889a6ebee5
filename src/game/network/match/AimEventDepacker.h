// Replays the opponent's packed aiming as smooth moves, timed from the arrival of each pack.
#pragma once

#include "protocol/match/AimEvent.h"

#include <array>
#include <optional>

namespace quorvel {

/// Each query returns the values it was given while its kind has no event, or that event has not begun.
class AimEventDepacker {
public:
    using Values = std::array<double, 2>;

    /// Replaces the pack that is being replayed.
    void setAimEvents(const std::optional<AimEvent>& first, const std::optional<AimEvent>& second,
                      const std::optional<AimEvent>& third, std::int64_t now);
    void reset();

    /// The angle turns the short way round.
    Values getCueMovement(double angle, double power, std::int64_t now) const;
    Values getEnglish(double x, double y, std::int64_t now) const;
    Values getDrag(double x, double y, std::int64_t now) const;

    Values getEndCueMovement(double angle, double power) const;
    Values getEndEnglish(double x, double y) const;
    Values getEndDrag(double x, double y) const;

    bool hasCueMovement(std::int64_t now) const;
    /// Like `hasCueMovement`, but only until the movement has been played out.
    bool hasCueMovement2(std::int64_t now) const;

    /// The cue of the last cue movement.
    std::int64_t getCueID() const { return m_nCueID; }

private:
    Values replay(const std::optional<AimEvent>& event, Values current, std::int64_t now) const;

    std::optional<AimEvent> m_cCueMovementEvent;
    std::optional<AimEvent> m_cEnglishEvent;
    std::optional<AimEvent> m_cDragEvent;
    std::int64_t m_nStartTime = 0;
    std::int64_t m_nCueID = 1;
};

} // namespace quorvel
