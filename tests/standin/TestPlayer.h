// Plays an online match as the game does: on a table of its own, which only the match messages keep in step.
#pragma once

#include "TestClient.h"

#include "protocol/match/MatchMessages.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

namespace standin {

class TestPlayer {
public:
    explicit TestPlayer(TestClient& client) : client(client) {}

    /// Takes the match that the lounge has announced.
    void join();
    void send(const Bytes& message);
    /// Acts on the match messages that have come, and returns whether there were any.
    bool follow();
    /// Plays the computer opponent's choice of shot, and reports it.
    void shoot();
    /// The ids of the match messages since the last call.
    std::vector<int> seen();

    TestClient& client;
    QuickPlayRecord match;
    std::vector<Id> players;
    std::vector<Bytes> log;
    std::unique_ptr<pool::logic::Table> table;
    std::unique_ptr<pool::logic::Rules_i> rules;
    bool inTurn = false;
    Id winner = 0;
    /// Makes the next report wrong by moving a ball a hair.
    bool slips = false;

private:
    void handle(const Bytes& message);
    void rack(const pool::logic::TableUpdate& update);
    void play(const ShotRecord& shot);

    pool::logic::TableUpdate m_lastGood;
    bool m_breaking = false;
};

} // namespace standin
