/*
 * Updates a player's statistics after a game and, for a win, passes the wager's winnings and
 * progress on to the wallet, the room and the league.
 */
#include "standin/lounge/Scorekeeper.h"

#include "base/Clock.h"
#include "simulation/rules/Rules_i.h"

namespace standin {

void Scorekeeper::book(Account& account, const Room& room, const Wager& wager, const GameResult& result) {
    GameRecord& record = result.rules == pool::logic::Rules_i::nRULES_NINE_BALL ? account.nineBall : account.eightBall;
    ++(result.won ? record.won : record.lost);
    // A single loss resets the win streak, while the pot streak below keeps its highest value.
    record.winStreak = result.won ? record.winStreak + 1 : 0;
    record.ballsPocketed += result.ballsPocketed;
    record.potStreak = std::max(record.potStreak, result.potStreak);
    account.lastPlayed = tindral::Clock::utcMillis();
    // Losses count in the statistics but earn no gold, room progress or league winnings.
    if (!result.won)
        return;

    m_world.pay(account, Currency::Gold, wager.winnings(), "winnings");
    m_rooms.addProgress(account, room, wager.progress);
    m_league.addWinnings(account, wager.winnings());
}

} // namespace standin
