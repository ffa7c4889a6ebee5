/*
 * Builds a reward from given values and records the progress made on it, moving its start to the
 * present if that still lies ahead.
 */
#include "game/model/rooms/RoomReward.h"

#include "base/Clock.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

// Progress, slot times and flags keep their defaults here; Room sets them on its current copy.
RoomReward::RoomReward(int progressionRequirement, std::int64_t lootboxID, int unlockCost,
                       std::int16_t unlockCurrencyID, int order, int duration, std::uint8_t rarity, int cover,
                       std::int64_t roomRewardID, std::vector<RoomRewardBooster> boosters)
    : m_nProgressionRequirement(progressionRequirement),
      m_nLootboxID(lootboxID),
      m_nUnlockCost(unlockCost),
      m_nUnlockCurrencyID(unlockCurrencyID),
      m_nOrder(order),
      m_nDuration(duration),
      m_nRarity(rarity),
      m_nCover(cover),
      m_nRoomRewardID(roomRewardID),
      m_acRoomBoosters(std::move(boosters)) {}

void RoomReward::updateRoomReward(int progression, bool collected) {
    m_nProgression = progression;
    m_bCollected = collected;
    QuorvelLogger::Log("progression: {} requirement: {}", progression, m_nProgressionRequirement);

    if (const std::int64_t now = tindral::Clock::utcMillis(); now < m_nRewardStartTime) {
        QuorvelLogger::Log("This reward should be open");
        m_bPaidAccess = true;
        // Only the start moves; the end of the slot stays. Later calls leave the start alone once
        // it is no longer ahead, and paid access remains set.
        m_nRewardStartTime = now;
    }
}

} // namespace quorvel
