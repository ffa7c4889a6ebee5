#include "standin/net/Dispatcher.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "protocol/dispatcher/Frames.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;
using Codes = DispatcherProtocol_i;

namespace {

constexpr Id loungeServerId = 1;
constexpr Millis turnAwayDelay = 1000;
// Counted rather than timed, so that a jump of the clock costs nobody their session.
constexpr int maxSilentHeartbeats = 6;

} // namespace

void Dispatcher::opened(SocketId socket, const Caller& caller) {
    if (caller.tokenHash.empty())
        return m_listener.close(socket);

    const std::optional<Id> identified = m_events.identify(caller);
    if (!identified)
        return m_listener.close(socket);
    const Id player = *identified;
    const auto old = m_sessions.find(player);
    if (caller.reconnecting && old != m_sessions.end() && old->second.lastReceived && !old->second.turnedAway)
        return resume(player, socket);

    end(player, Codes::nDISCONNECT_REASON_LOGIN_FROM_A_SECONDARY_DEVICE);
    m_sessions[player] = {.socket = socket, .nextHeartbeat = Clock::utcMillis() + heartbeatInterval};
    m_courier.send(socket, server_frame::SetActiveLoungeServer(loungeServerId, player));
    m_courier.send(socket, server_frame::ConnectStatus(Codes::nCONNECT_STATUS_NEW_CONNECTION));
}

void Dispatcher::resume(Id player, SocketId socket) {
    Session& session = m_sessions.at(player);
    m_listener.cut(std::exchange(session.socket, socket));
    session.endsAt.reset();
    session.silentHeartbeats = 0;

    m_courier.send(socket, server_frame::ConnectStatus(Codes::nCONNECT_STATUS_CONTINUING_OLD_CONNECTION));
    std::int32_t number = session.firstKept();
    for (const Bytes& message : session.kept)
        transmit(session, number++, message);
    m_events.resumed(player);
}

void Dispatcher::received(SocketId socket, const Bytes& frame) {
    const std::optional<Id> player = playerOn(socket);
    if (!player || messageId(frame) == client_frame::SimulatePayment.id)
        return;
    tindral::runLogged("Stand-in", [&] {
        try {
            relay(*player, frame);
        } catch (const network::util::BinaryMessageRebuilderException& error) {
            tindral::Log::warning(fmt::format("Player {} sent a malformed frame: {}", *player, error.what()));
            end(*player);
        }
    });
}

void Dispatcher::relay(Id player, const Bytes& frame) {
    const auto [serverType, server, confirmed, number, message] = client_frame::Relay.decode(frame);
    Session& session = m_sessions.at(player);
    session.silentHeartbeats = 0;
    if (session.turnedAway)
        return;

    if (!session.lastReceived) {
        // What comes ahead of the login was meant for a session that is gone.
        if (messageId(message) != request::Login.id)
            return;
    } else if (std::int64_t{number} - 1 != *session.lastReceived) {
        // A repeat, or a frame from an outage that has overtaken older ones and will come again behind them.
        return;
    } else {
        while (!session.kept.empty() && session.firstKept() <= confirmed)
            session.kept.pop_front();
    }
    session.lastReceived = number;
    if (serverType == Codes::nSERVER_TYPE_LOUNGE)
        m_events.requested(player, message);
}

void Dispatcher::lost(SocketId socket) {
    if (const std::optional<Id> player = playerOn(socket))
        cut(*player);
}

void Dispatcher::send(Id player, const Bytes& message) {
    const auto found = m_sessions.find(player);
    if (found == m_sessions.end() || !found->second.lastReceived)
        return;
    Session& session = found->second;
    session.kept.push_back(message);
    transmit(session, std::exchange(session.misnumbered, std::nullopt).value_or(session.nextNumber), message);
    ++session.nextNumber;
}

void Dispatcher::transmit(const Session& session, std::int32_t number, const Bytes& message) {
    m_courier.send(session.socket, server_frame::Relay(loungeServerId, Codes::nSERVER_TYPE_LOUNGE,
                                                       session.lastReceived.value_or(-1), number, message));
}

void Dispatcher::turnAway(Id player) {
    Session& session = m_sessions.at(player);
    session.turnedAway = true;
    session.endsAt = Clock::utcMillis() + turnAwayDelay;
}

void Dispatcher::end(Id player, std::optional<std::uint8_t> reason) {
    const auto session = m_sessions.extract(player);
    if (!session)
        return;
    if (reason)
        m_courier.send(session.mapped().socket, server_frame::Disconnect(*reason));
    m_listener.close(session.mapped().socket);
    m_events.ended(player);
}

void Dispatcher::cut(Id player) {
    const auto found = m_sessions.find(player);
    if (found == m_sessions.end())
        return;
    Session& session = found->second;
    m_listener.cut(std::exchange(session.socket, 0));
    if (!session.endsAt)
        session.endsAt = Clock::utcMillis() + resumeWindow;
}

void Dispatcher::renumber(Id player, std::int32_t number, bool once) {
    const auto found = m_sessions.find(player);
    if (found == m_sessions.end())
        return;
    Session& session = found->second;
    if (once) {
        session.misnumbered = number;
        return;
    }
    session.kept.clear();
    session.nextNumber = number;
}

void Dispatcher::step() {
    m_courier.step();
    const Millis now = Clock::utcMillis();
    std::vector<Id> expired;
    for (auto& [player, session] : m_sessions) {
        if (session.endsAt) {
            if (now >= *session.endsAt)
                expired.push_back(player);
        } else if (now >= session.nextHeartbeat) {
            session.nextHeartbeat = now + heartbeatInterval;
            if (++session.silentHeartbeats > maxSilentHeartbeats)
                cut(player);
            else
                send(player, reply::Heartbeat());
        }
    }
    for (const Id player : expired)
        end(player);
}

std::optional<Id> Dispatcher::playerOn(SocketId socket) const {
    for (const auto& [player, session] : m_sessions)
        if (session.socket == socket)
            return player;
    return std::nullopt;
}

} // namespace standin
