/*
 * Plays back up to three aim events, one for each kind of input, against a clock that starts when
 * the pack is set. `setAimEvents` sorts the events into slots by type, and the three current-value
 * queries pass their slot to `replay`, which eases from the start pair to the stop pair. The
 * `getEnd...` queries skip the easing and give the stop pair at once. Queries change nothing, so
 * they can be repeated for any time.
 */
#include "game/network/match/AimEventDepacker.h"

#include "base/Log.h"

#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

constexpr double v2PI = 2 * std::numbers::pi;

// Gives an eased share from 0 to 1 that starts and ends with zero speed. With start 100, stop 300
// and x 150, t is 0.25 and the result 0.15625. `stop` must differ from `start`, or the division
// breaks down.
double hermiteInterpolation(double start, double stop, double x) {
    const double t = (x - start) / (stop - start);
    return t * t * (3 - 2 * t);
}

// `std::fmod` keeps the sign of its dividend, so a negative remainder needs one more full turn:
// -π/2 becomes 3π/2.
double normalized(double angle) {
    const double reduced = std::fmod(angle, v2PI);
    return reduced < 0 ? reduced + v2PI : reduced;
}

double turn(double from, double to, double share) {
    from = normalized(from);
    to = normalized(to);
    // More than half a turn apart means that the short way crosses zero, so the smaller angle is
    // lifted by a full turn. From 350° to 10° at share 0.75, 10° becomes 370°, the result is 365°,
    // and the last line brings it back to 5°.
    if (std::abs(from - to) > std::numbers::pi)
        (from < to ? from : to) += v2PI;
    const double angle = std::lerp(from, to, share);
    return angle > v2PI ? angle - v2PI : angle;
}

AimEventDepacker::Values endOf(const std::optional<AimEvent>& event, AimEventDepacker::Values current) {
    return event ? AimEventDepacker::Values{event->m_vStopDouble1, event->m_vStopDouble2} : current;
}

} // namespace

void AimEventDepacker::setAimEvents(const std::optional<AimEvent>& first, const std::optional<AimEvent>& second,
                                    const std::optional<AimEvent>& third, std::int64_t now) {
    Log::info("Settings aim events: ");
    // Must come before the slots are filled, since a kind that is missing from the new pack would
    // otherwise replay its old event against the new start time. `m_nCueID` survives, so
    // `getCueID` keeps its last answer.
    reset();
    m_nStartTime = now;
    // The type decides the slot, not the position. If two events share a type the later one wins,
    // and an unknown type is ignored.
    for (const auto& event : {first, second, third}) {
        if (!event)
            continue;
        if (event->m_nAimEventType == AimEvent::nAIM_EVENT_TYPE_CUE_MOVEMENT) {
            m_cCueMovementEvent = event;
            m_nCueID = event->m_nCueID;
        } else if (event->m_nAimEventType == AimEvent::nAIM_EVENT_TYPE_ENGLISH) {
            m_cEnglishEvent = event;
        } else if (event->m_nAimEventType == AimEvent::nAIM_EVENT_TYPE_DRAG) {
            m_cDragEvent = event;
        }
    }
}

void AimEventDepacker::reset() {
    m_nStartTime = 0;
    m_cCueMovementEvent = m_cEnglishEvent = m_cDragEvent = std::nullopt;
}

AimEventDepacker::Values AimEventDepacker::replay(const std::optional<AimEvent>& event, Values current,
                                                  std::int64_t now) const {
    // Event timestamps are offsets within the pack, so `now` is made relative to the pack's start
    // as well.
    const std::int64_t elapsed = now - m_nStartTime;
    if (!event || elapsed < event->m_nStartTimestamp)
        return current;
    // Checked before the easing, so an event whose start and stop coincide never reaches the
    // division by their difference. Later queries keep getting the end values.
    if (elapsed >= event->m_nStopTimestamp)
        return endOf(event, current);

    const double share =
        hermiteInterpolation(event->m_nStartTimestamp, event->m_nStopTimestamp, static_cast<double>(elapsed));
    // Only the first value of a cue movement is an angle that wraps. Power, english and drag
    // positions are interpolated linearly.
    const bool isAngle = event->m_nAimEventType == AimEvent::nAIM_EVENT_TYPE_CUE_MOVEMENT;
    return {isAngle ? turn(event->m_vStartDouble1, event->m_vStopDouble1, share)
                    : std::lerp(event->m_vStartDouble1, event->m_vStopDouble1, share),
            std::lerp(event->m_vStartDouble2, event->m_vStopDouble2, share)};
}

AimEventDepacker::Values AimEventDepacker::getCueMovement(double angle, double power, std::int64_t now) const {
    return replay(m_cCueMovementEvent, {angle, power}, now);
}

AimEventDepacker::Values AimEventDepacker::getEnglish(double x, double y, std::int64_t now) const {
    return replay(m_cEnglishEvent, {x, y}, now);
}

AimEventDepacker::Values AimEventDepacker::getDrag(double x, double y, std::int64_t now) const {
    return replay(m_cDragEvent, {x, y}, now);
}

AimEventDepacker::Values AimEventDepacker::getEndCueMovement(double angle, double power) const {
    return endOf(m_cCueMovementEvent, {angle, power});
}

AimEventDepacker::Values AimEventDepacker::getEndEnglish(double x, double y) const {
    return endOf(m_cEnglishEvent, {x, y});
}

AimEventDepacker::Values AimEventDepacker::getEndDrag(double x, double y) const {
    return endOf(m_cDragEvent, {x, y});
}

bool AimEventDepacker::hasCueMovement(std::int64_t now) const {
    return m_cCueMovementEvent && now >= m_cCueMovementEvent->m_nStartTimestamp;
}

bool AimEventDepacker::hasCueMovement2(std::int64_t now) const {
    return m_cCueMovementEvent && hasCueMovement(now) && now - m_nStartTime < m_cCueMovementEvent->m_nStopTimestamp;
}

} // namespace quorvel
