// One division of the league as the lounge describes it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quorvel {

/// What a promotion into a division pays.
class Reward {
public:
    Reward(int gold, int gems, std::int64_t cueCase) : m_nGold(gold), m_nGems(gems), m_nCueCase(cueCase) {}

    int getGold() const { return m_nGold; }
    int getGems() const { return m_nGems; }
    /// -1 when there is no case.
    std::int64_t getCueCase() const { return m_nCueCase; }

private:
    int m_nGold;
    int m_nGems;
    std::int64_t m_nCueCase;
};

class Division {
public:
    Division(std::string name, std::int64_t id, int order, int bracketSize, std::int64_t scoreRequirement,
             std::string prefix, int type, int rewardGold, int rewardGems, std::int64_t rewardCueCase, int goldFactor,
             std::int64_t freeCueCaseID)
        : m_cName(std::move(name)),
          m_nID(id),
          m_nOrder(order),
          m_nBracketSize(bracketSize),
          m_nScoreRequirement(scoreRequirement),
          m_cPrefix(std::move(prefix)),
          m_nType(type),
          m_cReward(rewardGold, rewardGems, rewardCueCase),
          m_nGoldFactor(goldFactor),
          m_nFreeCueCaseID(freeCueCaseID) {}

    const std::string& getName() const { return m_cName; }
    std::int64_t getId() const { return m_nID; }
    int getOrder() const { return m_nOrder; }
    int getBracketSize() const { return m_nBracketSize; }
    std::int64_t getScoreRequirement() const { return m_nScoreRequirement; }
    const std::string& getPrefix() const { return m_cPrefix; }
    int getType() const { return m_nType; }
    /// The standings are bracketed master leaderboards rather than one challenger leaderboard.
    bool isBracketed() const { return m_nType == bracketedType; }
    const Reward& getReward() const { return m_cReward; }
    int getQuickBuyGoldFactor() const { return m_nGoldFactor; }
    std::int64_t getFreeCueCaseID() const { return m_nFreeCueCaseID; }
    /// How many players of a bracket move up and down at the end of a cycle.
    int getPromotion() const { return m_nPromotionRequirement; }
    int getDemotion() const { return m_nDemetionRequirement; }

private:
    static constexpr int bracketedType = 2;
    static constexpr int m_nPromotionRequirement = 10;
    static constexpr int m_nDemetionRequirement = 15;

    std::string m_cName;
    std::int64_t m_nID;
    int m_nOrder;
    int m_nBracketSize;
    std::int64_t m_nScoreRequirement;
    std::string m_cPrefix;
    int m_nType;
    Reward m_cReward;
    int m_nGoldFactor;
    std::int64_t m_nFreeCueCaseID;
};

} // namespace quorvel
