// A client at the level of the protocol, on a real socket, and the stand-in that it talks to.
#pragma once

#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"
#include "standin/StandIn.h"
#include "standin/model/Units.h"

#include <QCoreApplication>
#include <QWebSocket>
#include <gmock/gmock.h>

#include <deque>

namespace standin {

using namespace quorvel;

/// The content that the stand-in starts with unless told otherwise.
std::filesystem::path shippedContent();

/// The cue that the client knows as the default one: it shows no progress for it and never raises it.
inline constexpr Id defaultCue = 301;

class TestClient {
public:
    TestClient(StandIn& servers, std::string token) : m_servers(servers), m_token(std::move(token)) {}

    /// Attempt 0 starts a new link; a later one sends the unconfirmed frames again, as the game does.
    void connect(int attempt = 0);
    void logIn();
    bool isOpen() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

    /// Relays a lounge message and waits for all that it causes.
    void send(const Bytes& message);
    void sendFrame(const Bytes& frame);

    /// The ids of the unread lounge messages, heartbeats left out.
    std::vector<int> ids() const;
    /// Takes out the first unread message of this kind; throws if there is none.
    template <class... Fields>
    std::tuple<Fields...> take(Message<Fields...> layout) {
        const Bytes message = takeById(layout.id);
        return layout.decode(message);
    }
    template <class Field>
    Field one(Message<Field> layout) {
        return std::get<0>(take(layout));
    }

    Id id = 0;
    std::deque<Bytes> inbox;
    /// The frames that are not relays.
    std::vector<Bytes> control;
    std::deque<std::pair<int, Bytes>> unconfirmed;
    /// Kept as the game keeps them: by wallet messages, case contents and league prizes.
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    bool answersHeartbeats = true;
    /// The WebSocket frames that carried the messages, which are more than those when a message comes in pieces.
    int pieces = 0;

private:
    void relay(const Bytes& message);
    void write(const Bytes& frame);
    void read(const Bytes& frame);
    void credit(const Bytes& message);
    Bytes takeById(std::int16_t messageId);

    StandIn& m_servers;
    std::string m_token;
    std::unique_ptr<QWebSocket> m_socket;
    int m_nextNumber = 0;
    int m_lastReceived = -1;
};

class StandInTest : public testing::Test {
protected:
    /// Steps the clock and the servers half a second at a time.
    void wait(double seconds);
    /// Runs Qt's events until the condition holds; throws if it does not come to.
    static void await(const std::function<bool()>& condition);
    std::int64_t get(const std::string& field, int player = 1);

    friend class TestClient;

    int argc = 0;
    QCoreApplication application{argc, nullptr};
    StandIn servers;
    TestClient ann{servers, "ann's token"};
    TestClient bob{servers, "bob's token"};
};

} // namespace standin
