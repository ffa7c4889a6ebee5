// Games that the client plays against its own computer opponent, and reports on trust.
#pragma once

#include "standin/lounge/Matchmaker.h"

namespace standin {

class BotGames {
public:
    BotGames(World& world, Router& router, Scorekeeper& scorekeeper, Matchmaker& matchmaker, CueService& cues,
             LeagueService& league);

private:
    void start(const Request& request, Id roomId, int amount);
    void complete(const Request& request, bool won, Id bot, std::int16_t ballsPocketed, std::int16_t potStreak, Id cue);
    void completeTutorialGame(const Request& request);

    World& m_world;
    Scorekeeper& m_scorekeeper;
    Matchmaker& m_matchmaker;
    CueService& m_cues;
    LeagueService& m_league;
};

} // namespace standin
