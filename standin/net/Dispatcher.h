// The dispatcher: one session for each player, whose numbered frames outlive the socket that carries them.
#pragma once

#include "standin/net/Courier.h"
#include "standin/net/Listener.h"

#include <deque>
#include <map>
#include <optional>

namespace standin {

/// What stands behind the dispatcher.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    /// The player that a caller is, made on the spot if they are new; none when no account can be made.
    virtual std::optional<Id> identify(const Caller& caller) = 0;
    /// Each message once and in order, beginning with a login.
    virtual void requested(Id player, const Bytes& message) = 0;
    virtual void resumed(Id player) = 0;
    virtual void ended(Id player) = 0;
};

class Dispatcher : private SocketEvents {
public:
    static constexpr Millis heartbeatInterval = 10'000;
    /// Longer than the client's three attempts to reconnect.
    static constexpr Millis resumeWindow = 45'000;

    explicit Dispatcher(SessionEvents& events) : m_events(events) {}

    Listener& listener() { return m_listener; }
    /// What the servers send goes through it when its fault mode is on.
    void setHostility(Hostility* hostility) { m_courier.setHostility(hostility); }

    /// Kept for a player whose socket is down; dropped for one who has not logged in.
    void send(Id player, const Bytes& message);

    /// Hears no more from the player, and closes once they have had time to read their last message.
    void turnAway(Id player);
    /// Ends the session at once, with a disconnect frame if there is a reason.
    void end(Id player, std::optional<std::uint8_t> reason = std::nullopt);
    /// Drops the socket and leaves the session to be resumed.
    void cut(Id player);
    /// The player's numbering starts again at `number`, forgetting what is unconfirmed; or, `once`, only the next
    /// frame carries that number, as if it were garbled on the way.
    void renumber(Id player, std::int32_t number, bool once);

    void step();

private:
    struct Session {
        SocketId socket = 0;
        /// Unset until the login request, whose number is the baseline.
        std::optional<std::int32_t> lastReceived;
        std::int32_t nextNumber = 0;
        /// What the next frame carries in place of its own number.
        std::optional<std::int32_t> misnumbered;
        /// The unconfirmed messages, whose numbers run up to `nextNumber`.
        std::deque<Bytes> kept;
        bool turnedAway = false;
        std::optional<Millis> endsAt;
        Millis nextHeartbeat = 0;
        int silentHeartbeats = 0;

        std::int32_t firstKept() const { return nextNumber - static_cast<std::int32_t>(kept.size()); }
    };

    void opened(SocketId socket, const Caller& caller) override;
    void received(SocketId socket, const Bytes& frame) override;
    void lost(SocketId socket) override;

    void resume(Id player, SocketId socket);
    void relay(Id player, const Bytes& frame);
    void transmit(const Session& session, std::int32_t number, const Bytes& message);
    std::optional<Id> playerOn(SocketId socket) const;

    SessionEvents& m_events;
    std::map<Id, Session> m_sessions;
    Listener m_listener{*this};
    Courier m_courier{m_listener};
};

} // namespace standin
