// The server's own table, on which it plays every shot of one game as the clients do.
#pragma once

#include "protocol/match/MatchRecords.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"
#include "standin/model/Units.h"

#include <array>

namespace standin {

class Referee {
public:
    struct Tally {
        int ballsPocketed = 0;
        int streak = 0;
        int bestStreak = 0;
    };

    /// Racks a game of eight-ball or nine-ball.
    Referee(int rules, int breaker);

    /// Whether the numbers are ones that a cue can produce.
    static bool isPossible(const quorvel::ShotRecord& shot);

    /// Plays the shot for the player in turn, and returns how long the balls roll.
    Millis play(const quorvel::ShotRecord& shot);
    void timeOut();
    /// Takes a table as a client does who is sent one.
    void adopt(const pool::logic::TableUpdate& table) { m_rules->updateBallsFromServer(table); }
    /// Whether a client's report of the last shot is what happened here.
    bool confirms(const quorvel::OutcomeRecord& report, const std::array<Id, 2>& players) const;

    pool::logic::TableUpdate table() const { return m_rules->getTableUpdate(); }
    int playerInTurn() const { return m_rules->getPlayerInTurn(); }
    bool isBreak() const { return m_rules->isBreak(); }
    int outcome() const { return m_outcome; }
    std::optional<int> winner() const;
    const Tally& tally(int player) const { return m_tallies.at(static_cast<std::size_t>(player)); }

private:
    int objectBallsInPlay() const;

    pool::logic::Table m_table;
    std::unique_ptr<pool::logic::Rules_i> m_rules;
    int m_outcome = 0;
    std::array<Tally, 2> m_tallies;
};

} // namespace standin
