/*
 * Works out which reward of a room is current, from the server time and the reward slots laid end
 * to end from the room's start. The constructor sums the slots and picks the first current reward.
 * After that, updateRoomReward replaces it when progress is reported, and process returns to the
 * schedule once it has ended or its wait is over. They all write into the same
 * m_cCurrentRoomReward, so a pointer to it stays valid for the room's life while its contents
 * change.
 */
#include "game/model/rooms/Room.h"

#include "base/Clock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quorvel {
namespace {

using tindral::Clock;

// Millions of years away, yet leaving room for sums: no time that the server sends can overflow one.
constexpr std::int64_t endOfTime = std::int64_t{1} << 60;

std::int64_t bounded(std::int64_t time) {
    return std::clamp(time, -endOfTime, endOfTime);
}

} // namespace

Room::Room(std::int64_t roomID, int order, int rulesetID, std::int64_t startTime, std::int64_t endTime,
           std::int64_t divisionUnlockRequirement, std::int64_t decorationHint, std::vector<Wager> wagers,
           std::vector<RoomReward> rewards, std::int64_t currentServerTime)
    : m_nRoomID(roomID),
      m_nOrder(order),
      m_nRulesetID(rulesetID),
      m_nStartTime(bounded(startTime)),
      m_nEndTime(bounded(endTime)),
      m_nDivisionUnlockRequirement(divisionUnlockRequirement),
      m_nDecorationHint(decorationHint),
      m_acWagers(std::move(wagers)),
      m_acRewards(std::move(rewards)),
      m_nServerTimeDelta(bounded(currentServerTime) - Clock::utcMillis()) {
    // The sum must be complete before the first reward is chosen, because that choice divides by
    // it.
    for (const RoomReward& reward : m_acRewards)
        m_nRotationLength += reward.getDuration();
    setInitialRoomRewardAndRotationCounter();
}

std::int64_t Room::getCurrentServerTime() const {
    return Clock::utcMillis() + m_nServerTimeDelta;
}

std::int64_t Room::getServerRotationCounter(std::int64_t time) const {
    return m_nRotationLength == 0 ? 0 : (time - m_nStartTime) / m_nRotationLength;
}

std::int64_t Room::getServerTimeSlice(std::int64_t time) const {
    return m_nRotationLength == 0 ? time - m_nStartTime : (time - m_nStartTime) % m_nRotationLength;
}

const RoomReward& Room::getNextRoomReward(int index) const {
    if (m_acRewards.empty())
        throw std::out_of_range("The room has no rewards");
    return m_acRewards[(static_cast<std::size_t>(index) + 1) % m_acRewards.size()];
}

const RoomReward* Room::getRoomReward(std::int64_t rewardID) const {
    const auto found = std::ranges::find(m_acRewards, rewardID, &RoomReward::getRoomRewardID);
    return found == m_acRewards.end() ? nullptr : &*found;
}

int Room::getRoomRewardIndex(std::int64_t rewardID) const {
    const RoomReward* reward = getRoomReward(rewardID);
    return reward ? static_cast<int>(reward - m_acRewards.data()) : 0;
}

std::int64_t Room::calculateClosingTimeForReward(std::int64_t rewardID, std::int64_t rotationCounter) const {
    std::int64_t earlierRotations = 0;
    // A product that does not fit into 64 bits gives the room's end, which also caps the result
    // below.
    if (__builtin_mul_overflow(m_nRotationLength, rotationCounter, &earlierRotations))
        return m_nEndTime;

    std::int64_t closingTime = m_nStartTime + bounded(earlierRotations);
    // An unknown id never breaks the loop, so the result is then the end of the whole rotation, if
    // the room lasts that long.
    for (const RoomReward& reward : m_acRewards) {
        closingTime += reward.getDuration();
        if (reward.getRoomRewardID() == rewardID)
            break;
    }
    return std::min(closingTime, m_nEndTime);
}

void Room::setInitialRoomRewardAndRotationCounter() {
    const std::int64_t now = getCurrentServerTime();
    m_nCurrentRotation = getServerRotationCounter(now);
    setAndInitRoomReward(now, 0, false, false);
}

void Room::setAndInitRoomReward(std::int64_t time, int progression, bool collected, bool paidAccess) {
    // Goes back to the start of the running rotation and walks its slots from there. With slots of
    // 100 and 200 from start 0, time 350 gives slotStart 300 and the first reward, from 300 to
    // 400.
    std::int64_t slotStart = time - getServerTimeSlice(time);
    for (const RoomReward& reward : m_acRewards) {
        const std::int64_t slotEnd = slotStart + reward.getDuration();
        // Inside a rotation, a time exactly on a slot's end still belongs to that slot; process
        // likewise waits until the end has passed.
        if (slotEnd >= time) {
            m_cCurrentRoomReward = reward;
            m_cCurrentRoomReward.setProgression(progression);
            m_cCurrentRoomReward.setRewardStartTime(slotStart);
            m_cCurrentRoomReward.setRewardEndTime(slotEnd);
            m_cCurrentRoomReward.setIsCollected(collected);
            m_cCurrentRoomReward.setPaidAccess(paidAccess);
            return;
        }
        slotStart = slotEnd;
    }
}

void Room::updateRoomReward(std::int64_t rewardID, int progression, bool collected, int rotationCounter) {
    const RoomReward* reported = getRoomReward(rewardID);
    const int index = getRoomRewardIndex(rewardID);
    const int currentIndex = getRoomRewardIndex(m_cCurrentRoomReward.getRoomRewardID());
    // An unknown id has index 0 like the first reward, so the pointer is tested too. Collecting
    // moves the current reward on, so a repeat of that report falls behind it and is dropped here.
    if (!reported || rotationCounter < m_nCurrentRotation ||
        (rotationCounter == m_nCurrentRotation && index < currentIndex))
        return;

    // After the last reward comes the first of the next rotation. With slots of 100 and 200 from
    // start 0, collecting the second in rotation 0 makes the rotation 1 and shows the first
    // reward, due from 300 to 400.
    const bool opensNextRotation = collected && reported == &m_acRewards.back();
    m_nCurrentRotation = std::int64_t{rotationCounter} + (opensNextRotation ? 1 : 0);

    RoomReward& shown = m_cCurrentRoomReward = collected ? getNextRoomReward(index) : *reported;
    const std::int64_t closingTime = calculateClosingTimeForReward(shown.getRoomRewardID(), m_nCurrentRotation);
    const std::int64_t slotStart = closingTime - shown.getDuration();
    // A reward that the server reports as running has begun, even if it was opened ahead of its slot.
    shown.setRewardStartTime(collected ? slotStart : std::min(getCurrentServerTime() - 1, slotStart));
    shown.setRewardEndTime(closingTime);
    shown.setSpecial(collected);
    shown.setProgression(progression);
    shown.setIsCollected(collected);
    m_bForceUpdate = true;
}

bool Room::process() {
    // Reading the flag clears it, so one report forces only one update.
    const bool forced = std::exchange(m_bForceUpdate, false);
    const std::int64_t now = getCurrentServerTime();
    const bool ended = m_cCurrentRoomReward.getRewardEndTime() < now;
    const bool waitIsOver = m_cCurrentRoomReward.isSpecial() && m_cCurrentRoomReward.getRewardStartTime() < now;
    if (!ended && !waitIsOver)
        return forced;

    // The schedule's choice starts without progress and uncollected, whatever was stored before.
    setInitialRoomRewardAndRotationCounter();
    m_cCurrentRoomReward.setSpecial(false);
    return true;
}

} // namespace quorvel
