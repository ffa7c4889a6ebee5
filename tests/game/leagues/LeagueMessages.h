// Replies of the lounge that the league's tests share.
#pragma once

#include "protocol/lounge/Replies.h"

namespace quorvel {

/// Divisions 1 to 11. Each needs 1000 gold for every rung, advertises 50 gold and 5 gems, and has free case 900 + id.
inline Bytes fullDivisionList() {
    DivisionListRecord list{.remainingTimeOnCurrentCycle = 60'000, .cycleLength = 600'000};
    for (int id = 1; id <= 11; ++id)
        list.divisions.push_back({.id = id,
                                  .bracketSize = 50,
                                  .scoreRequirement = 1000 * id,
                                  .type = id < 6 ? 1 : 2,
                                  .promotionReward = {50, 5, -1},
                                  .freeCueCaseID = 900 + id});
    return reply::DivisionList(list);
}

inline Bytes leagueLogin(int division, int cycle = 12, int allTimeHighest = 0) {
    return reply::LoungeLoginOK({.divisionID = division,
                                 .leagueCycleCounter = cycle,
                                 .allTimeHighestDivision = std::max(division, allTimeHighest)});
}

} // namespace quorvel
