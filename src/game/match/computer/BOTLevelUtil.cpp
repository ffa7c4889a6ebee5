/*
 * Maps a wager and a player level to two computer levels through sorted tables of upper bounds and
 * takes the higher one. A player with few games behind them gets half of that, but never less than
 * 1.
 */
#include "game/match/computer/BOTLevelUtil.h"

#include "game/model/tools/QuorvelLogger.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

/// The highest value that each level, from 1, is given for.
using Steps = std::array<int, 7>;
constexpr Steps m_anWagerTable{1, 2, 2500, 10'000, 50'000, 250'000, 1'000'000};
// Must stay in ascending order for the binary search. Player levels 1 to 5 already give 3, because
// the first two steps are negative.
constexpr Steps m_anPlayerLevel{-10, -9, 5, 8, 12, 15, 19};
constexpr int topLevel = 10;
constexpr int beginnerGames = 10;

// Finds the first step that is not below the value, so a bound still belongs to its own level: a
// wager of 2500 gives 3 and 2501 gives 4.
int levelFor(int value, const Steps& steps, int beyond) {
    const auto step = std::ranges::lower_bound(steps, value);
    return step == steps.end() ? beyond : static_cast<int>(step - steps.begin()) + 1;
}

} // namespace

int BOTLevelUtil::getBOTLevelByWager(int wager) {
    return levelFor(wager, m_anWagerTable, topLevel);
}

int BOTLevelUtil::getBOTLevelByPlayerLevel(int playerLevel) {
    return levelFor(playerLevel, m_anPlayerLevel, static_cast<int>(m_anPlayerLevel.size()));
}

int BOTLevelUtil::getBOTLevel(int wager, int playerLevel, int totalGamesPlayed) {
    QuorvelLogger::Log(
        "BOTLevelUtil 2024-08-19: Determining BOT level for WAGER: {}, PlayerLevel: {} and GAMES PLAYED: {}", wager,
        playerLevel, totalGamesPlayed);
    const int byWager = getBOTLevelByWager(wager);
    const int byPlayerLevel = getBOTLevelByPlayerLevel(playerLevel);
    int level = std::max(byWager, byPlayerLevel);
    QuorvelLogger::Log("-> Level by Wager is: {}", byWager);
    QuorvelLogger::Log("-> Level by PlayerLevel is: {}", byPlayerLevel);
    QuorvelLogger::Log("-> BOT level will be: {}", level);
    if (totalGamesPlayed < beginnerGames) {
        // Integer division rounds down, so 7 becomes 3; the lower limit keeps 1 from becoming 0.
        level = std::max(1, level / 2);
        QuorvelLogger::Log("-> Halving BOT level as player has played less than 10 games!");
    }
    QuorvelLogger::Log("-> Final BOT leve is: {}", level);
    return level;
}

} // namespace quorvel
