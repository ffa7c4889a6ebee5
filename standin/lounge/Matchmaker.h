// Pairs players who ask for the same room, and carries their messages to the game slot.
#pragma once

#include "standin/lounge/Scorekeeper.h"

#include <map>
#include <memory>

namespace standin {

class GameSlot;

class Matchmaker {
public:
    /// Gives back the stakes of games that the last run of the server left undecided.
    Matchmaker(World& world, Router& router, Scorekeeper& scorekeeper);
    ~Matchmaker();

    /// Takes the player out of the queue and out of their game, which they lose.
    void leave(const Account& account);
    void resumed(const Account& account);
    void step();

    /// Whether the cue of the player's last request for a game passes the wager's gates. The game against the
    /// computer opponent that follows an unanswered request is played with that cue too.
    bool mayPlayComputer(const Account& account, const Wager& wager) const;

private:
    struct Seeker {
        Account* account = nullptr;
        const Room* room = nullptr;
        std::vector<std::int32_t> bets;
        Id cue = 0;
    };

    void seek(const Request& request, Id roomId, const std::vector<std::int32_t>& bets, Id cue);
    void cancel(const Request& request, Id roomId);
    void forward(const Request& request, Id server, const std::string& key, const Bytes& message);

    Refusal check(const Seeker& seeker) const;
    bool passesGates(const Account& account, Id cue, const Wager& wager) const;
    const Wager* bestCommonWager(const Seeker& first, const Seeker& second) const;
    void launch(const Seeker& first, const Seeker& second, const Wager& wager);
    GameSlot* slotOf(const Account& account) const;

    World& m_world;
    Scorekeeper& m_scorekeeper;
    std::vector<Seeker> m_queue;
    std::vector<std::unique_ptr<GameSlot>> m_slots;
    std::map<Id, Id> m_lastCue;
};

} // namespace standin
