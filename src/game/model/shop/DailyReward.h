#pragma once

#include <cstdint>

namespace quorvel {

struct DailyRewardRecord;

/// One step of the daily login reward cycle: gems, gold, or else cards of a cue.
struct DailyReward {
    int m_nOrder = 0;
    bool m_bGems = false;
    bool m_bGold = false;
    int m_nAmount = 0;
    std::int64_t m_nCueID = 0;

    static DailyReward from(const DailyRewardRecord& record);

    int getOrder() const { return m_nOrder; }
    bool isGems() const { return m_bGems; }
    bool isGold() const { return m_bGold; }
    int getAmount() const { return m_nAmount; }
    std::int64_t getCueID() const { return m_nCueID; }
};

} // namespace quorvel
