// The gold and cards that each level of a cue costs, by rarity: built-in values until the lounge sends its own.
#pragma once

#include "base/Tracked.h"

#include <array>
#include <limits>
#include <vector>

namespace quorvel {

struct CueUpgradeTablesRecord;

/// It has to exist before the login, which is when the lounge sends the tables.
class CueUpgradeUtil : public Tracked {
public:
    /// The price of a level that does not exist.
    static constexpr int unreachable = std::numeric_limits<int>::max();

    static CueUpgradeUtil& getCueUpgradeUtil();
    CueUpgradeUtil();

    /// The cost of reaching `level` from the one below. `tier` is the rarity, 1 to 5.
    int getGoldCostToUpgradeTo(int level, int tier) const;
    int getCardCostToUpgradeTo(int level, int tier) const;
    /// The cost of reaching `level` from level 1; the cards include the one that gave the cue.
    int getAccumulatedGoldCost(int level, int tier) const;
    int getAccumulatedCardCost(int level, int tier) const;

    /// Writes the accumulated gold costs to the log.
    static void test();

private:
    /// For each tier, the costs of levels 2 and up.
    using Tables = std::array<std::vector<int>, 5>;

    void cueUpgradeTables(const CueUpgradeTablesRecord& tables);

    Tables m_anGoldCosts;
    Tables m_anCardCosts;
};

} // namespace quorvel
