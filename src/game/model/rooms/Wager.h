// The stake options of a room and the cue requirements that may guard them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {

/// A cue requirement attached to a wager; -1 in a requirement means "any".
class GatedWager {
public:
    GatedWager(int level, int family, std::int64_t cueID, int rarity, std::int64_t duration, int order)
        : m_nLevel(level),
          m_nFamily(family),
          m_nCueID(cueID),
          m_nRarity(rarity),
          m_nDuration(duration),
          m_nOrder(order) {}

    int getLevel() const { return m_nLevel; }
    int getFamily() const { return m_nFamily; }
    std::int64_t getCueID() const { return m_nCueID; }
    int getRarity() const { return m_nRarity; }
    std::int64_t getDuration() const { return m_nDuration; }
    int getOrder() const { return m_nOrder; }

private:
    int m_nLevel;
    int m_nFamily;
    std::int64_t m_nCueID;
    int m_nRarity;
    std::int64_t m_nDuration;
    int m_nOrder;
};

class Wager {
public:
    Wager() = default;
    Wager(int wagerAmount, std::int16_t wagerCurrencyID, int rakeAmount, int roomRewardProgression, int timeBeforeBot,
          std::vector<GatedWager> gatedWagers = {})
        : m_nWagerAmount(wagerAmount),
          m_nWagerCurrencyID(wagerCurrencyID),
          m_nRakeAmount(rakeAmount),
          m_nRoomRewardProgression(roomRewardProgression),
          m_nTimeBeforeBot(timeBeforeBot),
          m_acGatedWagers(std::move(gatedWagers)) {}

    int getWagerAmount() const { return m_nWagerAmount; }
    std::int16_t getWagerCurrencyID() const { return m_nWagerCurrencyID; }
    int getRakeAmount() const { return m_nRakeAmount; }
    /// What one match at this wager adds to the room's current reward.
    int getRoomRewardProgression() const { return m_nRoomRewardProgression; }
    /// Seconds that matchmaking waits for a human before the computer steps in.
    int getTimeBeforeBot() const { return m_nTimeBeforeBot; }
    const std::vector<GatedWager>& getGatedWagers() const { return m_acGatedWagers; }

private:
    int m_nWagerAmount = 0;
    std::int16_t m_nWagerCurrencyID = 0;
    int m_nRakeAmount = 0;
    int m_nRoomRewardProgression = 0;
    int m_nTimeBeforeBot = 0;
    std::vector<GatedWager> m_acGatedWagers;
};

} // namespace quorvel
