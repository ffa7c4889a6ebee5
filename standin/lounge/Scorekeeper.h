// Books a finished game, whoever it was against: statistics, pot, room progress and league.
#pragma once

#include "standin/lounge/LeagueService.h"
#include "standin/lounge/RoomService.h"

namespace standin {

/// One player's side of a finished game.
struct GameResult {
    bool won = false;
    int rules = 0;
    int ballsPocketed = 0;
    int potStreak = 0;
};

class Scorekeeper {
public:
    Scorekeeper(World& world, RoomService& rooms, LeagueService& league)
        : m_world(world), m_rooms(rooms), m_league(league) {}

    void book(Account& account, const Room& room, const Wager& wager, const GameResult& result);

private:
    World& m_world;
    RoomService& m_rooms;
    LeagueService& m_league;
};

} // namespace standin
