// A table that the player can enter, with its wagers and a rotation of rewards that runs on server time.
#pragma once

#include "game/model/rooms/RoomReward.h"
#include "game/model/rooms/Wager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvel {

/// Rooms are shared: cards and dialogs keep showing theirs after a new room list has replaced it.
/// All times are milliseconds since 1970.
class Room {
public:
    /// Decoration hints; one above zero is the SeasonRoomID of a season room.
    static constexpr std::int64_t ordinaryHint = 0;
    static constexpr std::int64_t practiceHint = -1;
    static constexpr std::int64_t arcadeHint = -2;

    Room(std::int64_t roomID, int order, int rulesetID, std::int64_t startTime, std::int64_t endTime,
         std::int64_t divisionUnlockRequirement, std::int64_t decorationHint, std::vector<Wager> wagers,
         std::vector<RoomReward> rewards, std::int64_t currentServerTime);

    std::int64_t getRoomID() const { return m_nRoomID; }
    int getOrder() const { return m_nOrder; }
    int getRulesetID() const { return m_nRulesetID; }
    std::int64_t getStartTime() const { return m_nStartTime; }
    std::int64_t getEndTime() const { return m_nEndTime; }
    std::int64_t getDivisionUnlockRequirement() const { return m_nDivisionUnlockRequirement; }
    void setDivisionUnlockRequirement(std::int64_t division) { m_nDivisionUnlockRequirement = division; }
    std::int64_t getDecorationHint() const { return m_nDecorationHint; }
    bool isSeasonRoom() const { return m_nDecorationHint > ordinaryHint; }
    const std::vector<Wager>& getWagers() const { return m_acWagers; }
    const std::vector<RoomReward>& getRoomRewards() const { return m_acRewards; }

    /// The current reward: one object for the room's whole life, blank while the room has no rewards.
    RoomReward& getReward() { return m_cCurrentRoomReward; }
    const RoomReward& getReward() const { return m_cCurrentRoomReward; }
    std::int64_t getCurrentRotation() const { return m_nCurrentRotation; }

    std::int64_t getCurrentServerTime() const;
    std::int64_t getServerRotationCounter(std::int64_t time) const;
    std::int64_t getServerTimeSlice(std::int64_t time) const;

    /// Throws when the room has no rewards.
    const RoomReward& getNextRoomReward(int index) const;
    /// 0 for an unknown id.
    int getRoomRewardIndex(std::int64_t rewardID) const;
    bool isLegalRewardID(std::int64_t rewardID) const { return getRoomReward(rewardID) != nullptr; }
    const RoomReward* getRoomReward(std::int64_t rewardID) const;
    std::int64_t calculateClosingTimeForReward(std::int64_t rewardID, std::int64_t rotationCounter) const;

    /// Makes the reward that the schedule names for this moment current, without progress.
    void setInitialRoomRewardAndRotationCounter();
    void setAndInitRoomReward(std::int64_t time, int progression, bool collected, bool paidAccess);
    /// Applies one progress report of the lounge; a report for a reward already passed is ignored.
    void updateRoomReward(std::int64_t rewardID, int progression, bool collected, int rotationCounter);
    /// Moves the rotation on; true when the current reward changed since the last call.
    bool process();

private:
    std::int64_t m_nRoomID;
    int m_nOrder;
    int m_nRulesetID;
    std::int64_t m_nStartTime;
    std::int64_t m_nEndTime;
    std::int64_t m_nDivisionUnlockRequirement;
    std::int64_t m_nDecorationHint;
    std::vector<Wager> m_acWagers;
    std::vector<RoomReward> m_acRewards;
    RoomReward m_cCurrentRoomReward;
    std::int64_t m_nRotationLength = 0;
    std::int64_t m_nCurrentRotation = 0;
    bool m_bForceUpdate = false;
    std::int64_t m_nServerTimeDelta;
};

using RoomPtr = std::shared_ptr<Room>;
using Rooms = std::vector<RoomPtr>;

} // namespace quorvel
