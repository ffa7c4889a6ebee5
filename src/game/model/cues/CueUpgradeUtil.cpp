/*
 * Answers what the levels of a cue cost from one table per tier. The constructor fills the tables
 * with defaults and subscribes to the server's, which replace them only if their lengths match.
 * This keeps an invariant: tier t holds 5t - 1 entries, for levels 2 to 5t. The lookups index by
 * it after exists() has checked level and tier.
 */
#include "game/model/cues/CueUpgradeUtil.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/network/MessagePropegator2.h"
#include "protocol/lounge/CueRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace quorvel {
namespace {

constexpr int tierCount = 5;
constexpr int levelsPerTier = 5;
constexpr int firstBoughtLevel = 2;
constexpr std::array<const char*, tierCount> tierNames{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
constexpr std::array<int, tierCount> defaultGoldPerLevel{500, 1600, 4800, 12800, 25600};
constexpr std::array<int, tierCount> defaultCardsPerLevel{5, 4, 3, 2, 1};
// By default every tenth level costs cards but no gold.
constexpr int goldFreePeriod = 10;

bool exists(int level, int tier) {
    return tier >= 1 && tier <= tierCount && level >= 1 && level <= tier * levelsPerTier;
}

int costOf(const auto& tables, int level, int tier) {
    // Level 1 exists but is not bought, so it has no entry and would give a negative index. For
    // tier 3, level 2 reads entry 0 and level 15 reads entry 13.
    if (!exists(level, tier) || level < firstBoughtLevel)
        return CueUpgradeUtil::unreachable;
    return tables.at(tier - 1).at(level - firstBoughtLevel);
}

int totalCostOf(const auto& tables, int level, int tier, std::int64_t firstLevelCost) {
    if (!exists(level, tier))
        return CueUpgradeUtil::unreachable;
    const std::vector<int>& costs = tables.at(tier - 1);
    // The sum takes the type of firstLevelCost, so it runs in 64 bits and is narrowed only after
    // the limit below. By default level 3 of tier 1 adds two entries, 1000 + 1500 = 2500 gold, or
    // 1 + 10 + 15 = 26 cards; level 1 adds none.
    const std::int64_t total = std::accumulate(costs.begin(), costs.begin() + level - 1, firstLevelCost);
    return static_cast<int>(std::min<std::int64_t>(total, CueUpgradeUtil::unreachable));
}

} // namespace

CueUpgradeUtil& CueUpgradeUtil::getCueUpgradeUtil() {
    return instanceOf<CueUpgradeUtil>();
}

CueUpgradeUtil::CueUpgradeUtil() {
    for (int i = 0; i < tierCount; ++i) {
        for (int level = firstBoughtLevel; exists(level, i + 1); ++level) {
            // Level 11 of tier 3 costs 4800 * 11 = 52800 gold and 33 cards, level 10 just 30
            // cards. The number of entries pushed here is what later tables are measured against.
            m_anGoldCosts[i].push_back(level % goldFreePeriod == 0 ? 0 : defaultGoldPerLevel[i] * level);
            m_anCardCosts[i].push_back(defaultCardsPerLevel[i] * level);
        }
    }
    MessagePropegator2::CueUpgradeTables.add(this, &CueUpgradeUtil::cueUpgradeTables);
}

int CueUpgradeUtil::getGoldCostToUpgradeTo(int level, int tier) const {
    return costOf(m_anGoldCosts, level, tier);
}

int CueUpgradeUtil::getCardCostToUpgradeTo(int level, int tier) const {
    return costOf(m_anCardCosts, level, tier);
}

int CueUpgradeUtil::getAccumulatedGoldCost(int level, int tier) const {
    return totalCostOf(m_anGoldCosts, level, tier, 0);
}

int CueUpgradeUtil::getAccumulatedCardCost(int level, int tier) const {
    return totalCostOf(m_anCardCosts, level, tier, 1);
}

// The tables are taken all together or not at all.
void CueUpgradeUtil::cueUpgradeTables(const CueUpgradeTablesRecord& tables) {
    const std::array tiers{&tables.common, &tables.uncommon, &tables.rare, &tables.epic, &tables.legendary};
    Tables gold;
    Tables cards;
    bool fits = true;
    for (int i = 0; i < tierCount; ++i) {
        gold[i] = tiers[i]->goldCost;
        cards[i].assign(tiers[i]->cardCost.begin(), tiers[i]->cardCost.end());
        // Copying goes on after a mismatch, so that the log below can give the lengths for all
        // tiers.
        fits = fits && gold[i].size() == m_anGoldCosts[i].size() && cards[i].size() == m_anCardCosts[i].size();
    }
    if (fits) {
        m_anGoldCosts = std::move(gold);
        m_anCardCosts = std::move(cards);
        return;
    }

    Log::info("CueUpgradeTables was initialized with incorrect values!");
    for (int i = 0; i < tierCount; ++i) {
        Log::info(fmt::format("->a_an{}GoldCost.length: {}", tierNames[i], gold[i].size()));
        Log::info(fmt::format("->a_an{}CardCost.length: {}", tierNames[i], cards[i].size()));
    }
}

void CueUpgradeUtil::test() {
    for (int tier = 1; tier <= tierCount; ++tier) {
        // Runs to twice the tier's top level, so the upper part logs the unreachable price: levels
        // 6 to 10 on tier 1.
        for (int level = firstBoughtLevel; level <= 2 * levelsPerTier * tier; ++level)
            Log::info(fmt::format("Accumulated Gold cost to upgrade to level {} on Tier {} is: {}", level, tier,
                                  getCueUpgradeUtil().getAccumulatedGoldCost(level, tier)));
    }
}

} // namespace quorvel
