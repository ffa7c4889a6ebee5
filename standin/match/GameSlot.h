// The game server's side of one online match and its rematches.
#pragma once

#include "standin/lounge/Scorekeeper.h"
#include "standin/match/Referee.h"

namespace standin {

class GameSlot {
public:
    struct Entrant {
        Account* account = nullptr;
        Id cue = 0;
    };

    GameSlot(World& world, Scorekeeper& scorekeeper, std::string key, const Room& room, const Wager& wager,
             Entrant first, Entrant second);

    const std::string& key() const { return m_key; }
    /// Whether the player belongs here and has not left.
    bool seats(const Account& account) const;
    bool isEmpty() const { return m_seats[0].left && m_seats[1].left; }

    // These three are for a player whom the slot seats.
    void receive(const Account& account, const Bytes& message);
    void leave(const Account& account);
    void resumed(const Account& account);

    void step();

private:
    /// Each phase ends by `m_deadline` at the latest.
    enum class Phase { Joining, CalledOff, GettingReady, Aiming, Reporting, Over, RematchAgreed };

    struct Seat : Entrant {
        bool joined = false;
        bool left = false;
        int missedTurns = 0;
        /// Unset until the last shot is reported.
        std::optional<bool> reportAgrees;
        bool wantsRematch = false;
        /// Their socket was down, so their table is set straight at the next turn, and at `realignAt` if sooner.
        bool stale = false;
        std::optional<Millis> realignAt;
    };

    void join(Seat& seat, const Bytes& message);
    void shoot(Seat& seat, const quorvel::ShotRecord& shot);
    void report(Seat& seat, const quorvel::OutcomeRecord& outcome);
    void answerRematch(Seat& seat, bool wanted);

    void deadlinePassed();
    void callOff();
    void takeStakes();
    void getReady();
    void rack();
    void startTurn();
    void realign(Seat& seat);
    void missTurn();
    void closeShot();
    void forfeit(const Seat& loser);
    void finish(const Seat& winner);
    void close();

    void enter(Phase phase, Millis duration);
    void send(const Seat& seat, const Bytes& message) const;
    void sendBoth(const Bytes& message) const;
    Seat& seatOf(const Account& account) { return m_seats[m_seats[0].account == &account ? 0 : 1]; }
    Seat& seatAt(int index) { return m_seats.at(static_cast<std::size_t>(index)); }
    Seat& opponentOf(const Seat& seat) { return m_seats[&seat == m_seats.data() ? 1 : 0]; }
    Seat& inTurn() { return seatAt(m_referee->playerInTurn()); }

    World& m_world;
    Scorekeeper& m_scorekeeper;
    std::string m_key;
    const Room& m_room;
    Wager m_wager;
    std::array<Seat, 2> m_seats;
    int m_nextBreaker;
    std::unique_ptr<Referee> m_referee;
    Phase m_phase = Phase::Joining;
    Millis m_deadline = 0;
};

} // namespace standin
