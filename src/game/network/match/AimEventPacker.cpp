/*
 * Collects samples of three kinds of aiming input in one slot per kind and sends them together as
 * one pack. The input methods feed `record`, and the caller must call `process` regularly, because
 * nothing here runs on its own. Once the oldest slot has waited long enough, `forceFlush` turns
 * the slots into events, hands them to the communicator and empties them.
 */
#include "game/network/match/AimEventPacker.h"

#include "game/network/match/GameCommunicator_i.h"

namespace quorvel {

void AimEventPacker::cueMovement(double angle, double power, std::int64_t time) {
    record(AimEvent::nAIM_EVENT_TYPE_CUE_MOVEMENT, {angle, power, time});
}

void AimEventPacker::english(double x, double y, std::int64_t time) {
    record(AimEvent::nAIM_EVENT_TYPE_ENGLISH, {x, y, time});
}

void AimEventPacker::cueBallDrag(double x, double y, std::int64_t time) {
    record(AimEvent::nAIM_EVENT_TYPE_DRAG, {x, y, time});
}

// The first sample since the last flush stays as the start, and each later one replaces only the
// stop. Samples at 1000, 1020 and 1040 leave 1000 and 1040. A single sample serves as both.
void AimEventPacker::record(std::uint8_t type, Sample sample) {
    std::optional<Change>& change = m_changes.at(type);
    change = Change{change ? change->start : sample, sample};
}

void AimEventPacker::process(std::int64_t time, GameCommunicator_i* communicator, std::int64_t cueID) {
    const auto oldest = getOldestStartTimestamp();
    // The comparison is strict: with an interval of 200 and an oldest start of 1000, time 1200
    // still waits and 1201 flushes.
    if (oldest && time - *oldest > m_nPackingIntervalInMillis)
        forceFlush(communicator, cueID);
}

void AimEventPacker::forceFlush(GameCommunicator_i* communicator, std::int64_t cueID) {
    if (const auto oldest = getOldestStartTimestamp(); oldest && communicator) {
        communicator->sendPackedAimEvents(pack(AimEvent::nAIM_EVENT_TYPE_CUE_MOVEMENT, *oldest, cueID),
                                          pack(AimEvent::nAIM_EVENT_TYPE_ENGLISH, *oldest, cueID),
                                          pack(AimEvent::nAIM_EVENT_TYPE_DRAG, *oldest, cueID));
    }
    // Runs whether or not anything was sent, so the next sample of each kind begins a new change.
    reset();
}

std::optional<std::int64_t> AimEventPacker::getOldestStartTimestamp() const {
    std::optional<std::int64_t> oldest;
    for (const auto& change : m_changes) {
        if (change && (!oldest || change->start.time < *oldest))
            oldest = change->start.time;
    }
    return oldest;
}

// Times become offsets from the oldest start in the pack, which lets the receiver use its own
// clock. If that start is 1000, a change from 1010 to 1050 is packed as 10 to 50. A kind without a
// change yields no event.
std::optional<AimEvent> AimEventPacker::pack(std::uint8_t type, std::int64_t oldest, std::int64_t cueID) const {
    const std::optional<Change>& change = m_changes.at(type);
    if (!change)
        return std::nullopt;
    const auto& [start, stop] = *change;
    return AimEvent{type,
                    static_cast<std::int32_t>(start.time - oldest),
                    start.first,
                    start.second,
                    static_cast<std::int32_t>(stop.time - oldest),
                    stop.first,
                    stop.second,
                    cueID};
}

} // namespace quorvel
