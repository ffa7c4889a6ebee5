// One cue case of a room's reward rotation, either as a template or as the room's current copy of one.
#pragma once

#include "game/model/cues/CueCategory.h"

#include <cstdint>
#include <vector>

namespace quorvel {

/// A cue that speeds up the progress towards a reward.
class RoomRewardBooster {
public:
    RoomRewardBooster(std::int64_t cueID, int minRequiredCueLevel, float boostFactor)
        : m_nCueID(cueID), m_nMinRequiredCueLevel(minRequiredCueLevel), m_vBoostFactor(boostFactor) {}

    std::int64_t getCueID() const { return m_nCueID; }
    int getMinRequiredCueLevel() const { return m_nMinRequiredCueLevel; }
    float getBoostFactor() const { return m_vBoostFactor; }

private:
    std::int64_t m_nCueID;
    int m_nMinRequiredCueLevel;
    float m_vBoostFactor;
};

class RoomReward {
public:
    RoomReward() = default;
    RoomReward(int progressionRequirement, std::int64_t lootboxID, int unlockCost, std::int16_t unlockCurrencyID,
               int order, int duration, std::uint8_t rarity, int cover, std::int64_t roomRewardID,
               std::vector<RoomRewardBooster> boosters = {});

    /// Stores the progress; a reward whose slot still lies ahead counts as opened early from now on.
    void updateRoomReward(int progression, bool collected);

    int getProgressionRequirement() const { return m_nProgressionRequirement; }
    std::int64_t getLootboxID() const { return m_nLootboxID; }
    int getUnlockCost() const { return m_nUnlockCost; }
    std::int16_t getUnlockCurrencyID() const { return m_nUnlockCurrencyID; }
    int getOrder() const { return m_nOrder; }
    /// Length of the reward's slot in the rotation, in milliseconds.
    int getDuration() const { return m_nDuration; }
    /// As the server sent it; what is shown of it is `category()`.
    std::uint8_t getRarity() const { return m_nRarity; }
    /// The nearest category to the rarity that the server sent.
    CueCategory category() const { return nearestCategory(m_nRarity); }
    int getCover() const { return m_nCover; }
    std::int64_t getRoomRewardID() const { return m_nRoomRewardID; }
    const std::vector<RoomRewardBooster>& getRoomBoosters() const { return m_acRoomBoosters; }

    /// The rest has a meaning on a room's current copy only. Times are server milliseconds.
    int getProgression() const { return m_nProgression; }
    void setProgression(int progression) { m_nProgression = progression; }
    std::int64_t getRewardStartTime() const { return m_nRewardStartTime; }
    void setRewardStartTime(std::int64_t time) { m_nRewardStartTime = time; }
    std::int64_t getRewardEndTime() const { return m_nRewardEndTime; }
    void setRewardEndTime(std::int64_t time) { m_nRewardEndTime = time; }
    bool isCollected() const { return m_bCollected; }
    void setIsCollected(bool collected) { m_bCollected = collected; }
    bool getPaidAccess() const { return m_bPaidAccess; }
    void setPaidAccess(bool paidAccess) { m_bPaidAccess = paidAccess; }
    /// The reward follows a collected one and is waiting for its own slot.
    bool isSpecial() const { return m_bSpecial; }
    void setSpecial(bool special) { m_bSpecial = special; }

private:
    int m_nProgression = 0;
    int m_nProgressionRequirement = 0;
    std::int64_t m_nLootboxID = 0;
    std::int64_t m_nRewardStartTime = 0;
    std::int64_t m_nRewardEndTime = 0;
    int m_nUnlockCost = 0;
    std::int16_t m_nUnlockCurrencyID = 0;
    int m_nOrder = 0;
    int m_nDuration = 0;
    std::uint8_t m_nRarity = 0;
    int m_nCover = 0;
    bool m_bCollected = false;
    std::int64_t m_nRoomRewardID = 0;
    bool m_bPaidAccess = false;
    bool m_bSpecial = false;
    std::vector<RoomRewardBooster> m_acRoomBoosters;
};

} // namespace quorvel
