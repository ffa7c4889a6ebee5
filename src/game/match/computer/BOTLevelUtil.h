#pragma once

namespace quorvel {

/// Suggests a skill level, from 1 to 10, for the computer opponent.
struct BOTLevelUtil {
    static int getBOTLevel(int wager, int playerLevel, int totalGamesPlayed);
    static int getBOTLevelByWager(int wager);
    static int getBOTLevelByPlayerLevel(int playerLevel);
};

} // namespace quorvel
