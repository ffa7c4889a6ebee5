// Tells players about divisions, leaderboards, and their own rise and fall.
#pragma once

#include "standin/lounge/Router.h"
#include "standin/lounge/World.h"

namespace standin {

class LeagueService {
public:
    LeagueService(World& world, Router& router);

    void sendDivisions(const Account& account);
    /// Makes the client take this division and ask for its boards.
    void sendDivision(const Account& account);
    void sendBoard(const Account& account);

    /// Always ends in a leaderboard update: the result screen lets nobody go home without one.
    void addWinnings(Account& account, int gold);
    /// Credits the prize and tells the player, who credits it on their side too.
    void announce(Account& account, const Movement& movement);
    /// Credits the prize, and gives the messages that tell the player.
    std::vector<Bytes> settle(Account& account, const Movement& movement);
    /// Tells the player of a promotion's case where their promotion dialog does not open it.
    void sendPrizeCase(const Account& account, Id division, Id cueCase);

private:
    bool comesToOpen(Id division, Id cueCase) const;
    void sendChallengerBoard(const Request& request, Id division, int entries);
    void sendMasterBoard(const Request& request, Id division, int cycle, int bracket, int entries);
    void sendTopBoard(const Request& request, int cycle, int entries);

    World& m_world;
};

} // namespace standin
