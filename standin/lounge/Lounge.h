// One run of the servers: the dispatcher, the login, and the services behind them.
#pragma once

#include "standin/lounge/BotGames.h"
#include "standin/lounge/DailyService.h"
#include "standin/lounge/NameService.h"
#include "standin/lounge/PlayerService.h"
#include "standin/lounge/ShopService.h"
#include "standin/net/Dispatcher.h"

#include <map>
#include <optional>
#include <set>

namespace standin {

/// What is to go wrong with the next request of one kind.
struct Mishap {
    std::int16_t request = 0;
    /// 0 for whoever sends it first.
    Id player = 0;
    bool dropped = false;
    Millis delay = 0;
    Refusal refusal = 0;
};

class Lounge : private SessionEvents {
public:
    /// `newcomer` is what a new account starts as, at the time when it is made; `maintenanceAt` when the announced
    /// maintenance begins, which each login until then is told of.
    Lounge(const Content& content, AccountStore& accounts, League& league, tindral::Random& random,
           const Account& newcomer, const std::optional<Millis>& maintenanceAt);

    void step();
    void plan(const Mishap& mishap) { m_mishaps.push_back(mishap); }
    /// The next message of this kind to the player (0 for whoever is sent one first) goes nowhere.
    void lose(std::int16_t reply, Id player) { m_losses.emplace_back(reply, player); }
    /// The last request of this kind that arrived, empty if none did.
    Bytes heard(std::int16_t request) const;
    /// How many requests of this kind arrived.
    std::int64_t heardCount(std::int16_t request) const;

    World& world() { return m_world; }
    Dispatcher& dispatcher() { return m_dispatcher; }
    CueService& cues() { return m_cues; }
    RoomService& rooms() { return m_rooms; }
    LeagueService& league() { return m_league; }
    bool isLoggedIn(Id player) const { return m_loggedIn.contains(player); }
    /// Judges the cycle of a player who is logged in, and tells them of the new cycle. The client shows a move with
    /// the division that it holds, so the move is told once it has had the time to take the new one from its board.
    void closeCycle(Account& account);
    DailyService& daily() { return m_daily; }

private:
    struct Delayed {
        Id player = 0;
        Bytes message;
        Millis due = 0;
    };

    std::optional<Id> identify(const Caller& caller) override;
    void requested(Id player, const Bytes& message) override;
    void resumed(Id player) override;
    void ended(Id player) override;

    void send(const Account& account, const Bytes& message);
    void handle(Id player, const Bytes& message, Refusal forced);
    void logIn(const Request& request, const Bytes& message);
    void welcome(Account& account);

    const Account& m_newcomer;
    const std::optional<Millis>& m_maintenanceAt;
    Dispatcher m_dispatcher{*this};
    World m_world;
    Router m_router;
    PlayerService m_players{m_world, m_router};
    NameService m_names{m_world, m_router};
    CueService m_cues{m_world, m_router};
    RoomService m_rooms{m_world, m_router, m_cues};
    LeagueService m_league{m_world, m_router};
    ShopService m_shop{m_world, m_router, m_cues};
    DailyService m_daily{m_world, m_router};
    Scorekeeper m_scorekeeper{m_world, m_rooms, m_league};
    Matchmaker m_matchmaker{m_world, m_router, m_scorekeeper};
    BotGames m_botGames{m_world, m_router, m_scorekeeper, m_matchmaker, m_cues, m_league};

    std::set<Id> m_loggedIn;
    std::vector<Mishap> m_mishaps;
    std::vector<std::pair<std::int16_t, Id>> m_losses;
    std::map<std::int16_t, Bytes> m_heard;
    std::map<std::int16_t, std::int64_t> m_heardCount;
    std::vector<Delayed> m_delayed;
    /// Replies that go out when they are due, or to nobody if the session ends first.
    std::vector<Delayed> m_held;
    /// An account changes only around a message to or from its player.
    bool m_unsaved = false;
};

} // namespace standin
