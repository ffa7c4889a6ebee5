/*
 * Runs the client's whole transport, from lounge requests down to Qt sockets, against a small
 * dispatcher in the same process. Time is simulated: run() advances the clock in steps, updates
 * the scheduler, the socket and the lounge, and then waits for the real network traffic to settle.
 * The dispatcher can be made to refuse connections, ignore frames or cut the line, and it records
 * each attempt and each request it takes. Tests compare these records with the status, close and
 * give-up events seen on the client side.
 */
#include "game/network/transport/WebSocket.h"

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/qt/QtHost.h"
#include "game/network/GameEnvironment.h"
#include "game/network/dispatcher/ReconnectDispatcherCommunicator.h"
#include "game/network/lounge/LoungeCommunicator.h"
#include "game/network/transport/NetworkManager.h"
#include "game/support/SampleMessages.h"
#include "platform/NetworkActivity.h"
#include "protocol/dispatcher/Frames.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"
#include "support/LogCapture.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gmock/gmock.h>

namespace quorvel {
namespace {

using namespace testing;
using tindral::Ref;
using enum WebSocket::SocketState;

/// A dispatcher on a real socket. It takes the relay frames of one session strictly in sequence.
class LoopbackDispatcher {
public:
    // The raw listener sees a connection before the upgrade to a web socket, so refused attempts
    // are counted as well. The queued call lets readyRead finish before the socket is aborted or
    // handed over, and it runs once because later data belongs to the upgrader.
    LoopbackDispatcher() {
        EXPECT_TRUE(m_listener.listen(QHostAddress::LocalHost));
        QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_listener.nextPendingConnection();
            QObject::connect(
                socket, &QTcpSocket::readyRead, &m_listener, [this, socket] { answer(*socket); },
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        });
        QObject::connect(&m_upgrader, &QWebSocketServer::newConnection, [this] { greet(); });
    }

    std::string url() const { return fmt::format("ws://127.0.0.1:{}/community?", m_listener.serverPort()); }
    void send(const Bytes& frame) {
        m_peer->sendBinaryMessage({reinterpret_cast<const char*>(frame.data()), std::ssize(frame)});
    }
    // Confirms the last client frame taken, or -1 if there was none, and gives the message the
    // dispatcher's own next number.
    void relay(const Bytes& message) { send(server_frame::Relay(1, 1, m_expected.value_or(0) - 1, m_sent++, message)); }
    void cut() { m_peer->abort(); }

    bool dead = false;
    bool deaf = false;
    std::vector<int> attempts;
    std::vector<double> attemptTimes;
    std::vector<Bytes> requests;

private:
    void answer(QTcpSocket& socket) {
        // Peeks instead of reading, because the upgrader still needs the request. It takes one
        // digit after COUNTER=, enough for the attempts 0 to 3 expected here.
        attempts.push_back(QString(socket.peek(200)).section("COUNTER=", 1).left(1).toInt());
        attemptTimes.push_back(Clock::time());
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (dead)
            socket.abort();
        else
            m_upgrader.handleConnection(&socket);
    }

    void greet() {
        m_peer = m_upgrader.nextPendingConnection();
        // Gives the socket an owner that outlives the connection; m_peer itself merely watches it.
        m_peer->setParent(&m_upgrader);
        QObject::connect(m_peer, &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) {
            receive({frame.begin(), frame.end()});
        });
        send(server_frame::SetActiveLoungeServer(1, 7));
        // Once a frame has been taken there is a session to resume, which is status 2. Status 1
        // would make the link drop its kept frames.
        send(server_frame::ConnectStatus(m_expected ? 2 : 1));
    }

    void receive(const Bytes& frame) {
        const auto [serverType, serverID, confirmed, number, message] = client_frame::Relay.decode(frame);
        // The first frame sets the start of the sequence. After that a repeat or a gap is ignored
        // without an answer, so a lost frame blocks the later ones until it is sent again.
        if (deaf || number != m_expected.value_or(number))
            return;
        m_expected = number + 1;
        requests.push_back(message);
    }

    QWebSocketServer m_upgrader{"", QWebSocketServer::NonSecureMode};
    QTcpServer m_listener;
    QPointer<QWebSocket> m_peer;
    std::optional<int> m_expected;
    int m_sent = 0;
};

class Transport : public Test, public Tracked {
protected:
    // Qt needs its application object before the fixture's members create sockets, so this cannot
    // wait for the constructor.
    static void SetUpTestSuite() { QtHost::ensureApplication(); }

    Transport() {
        LoungeEvents::ConnectionStatus.add(this, [this](std::uint8_t status) { statuses.push_back(status); });
        LoungeEvents::ConnectionClose.add(this, [this] { ++closes; });
        WebSocket::GaveUp.add(this, [this] { ++popups; });
    }

    // Replaces both the link and the lounge communicator. Calling it again starts a new login
    // whose frames are numbered from the beginning.
    void logIn() {
        const auto link = std::make_shared<ReconnectDispatcherCommunicator>(
            server.url(), DispatcherCredentials{"s3cret", 2}, GameEnvironment::getWebSocketCreator());
        GameEnvironment::setDispatcherCommunicator(link);
        GameEnvironment::setLoungeCommunicator(std::make_shared<LoungeCommunicator>(link, m_hub));
        link->createSocket(false);
    }

    /// Ten frames a second are enough here.
    static void run(double seconds) {
        constexpr double step = 0.1;
        // Rounded, because a quotient such as 0.3 / 0.1 can fall just below a whole number and
        // lose a frame.
        for (long frame = std::lround(seconds / step); frame > 0; --frame) {
            Clock::advance(step);
            Scheduler::update();
            // The socket is updated before the lounge handles its message, so in one step a close
            // is noticed ahead of a message that is still queued.
            WebSocket::Instance().Update();
            lounge()->process();
            ASSERT_TRUE(NetworkActivity::settle({}, std::chrono::minutes(1)));
        }
    }

    static Ref<LoungeCommunicator_i> lounge() { return GameEnvironment::getLoungeCommunicator(); }

    LoopbackDispatcher server;
    LogCapture log;
    std::vector<int> statuses;
    int closes = 0;
    int popups = 0;

private:
    EventsOnlyCallback m_hub;
};

TEST_F(Transport, ADeadServerGetsThreeAttemptsTenSecondsApartAndThenOneClose) {
    logIn();
    run(1);
    server.dead = true;
    server.cut();
    lounge()->setAvatar(1);
    run(60);

    // Attempt 0 is the login; the three redials after the cut count from 1. The steps of 0.1
    // seconds stretch the wait of ten to about 10.2.
    ASSERT_THAT(server.attempts, ElementsAre(0, 1, 2, 3));
    EXPECT_NEAR(server.attemptTimes[2] - server.attemptTimes[1], 10.2, 0.15);
    EXPECT_NEAR(server.attemptTimes[3] - server.attemptTimes[2], 10.2, 0.15);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(lounge()->isConnectionOpen());

    server.dead = false;
    // Dials again with the count back at 0. The avatar set during the outage was kept by the link
    // and is sent when the new connection opens.
    WebSocket::Instance().test();
    run(1);
    EXPECT_EQ(server.attempts.back(), 0);
    EXPECT_THAT(server.requests, ElementsAre(request::SetAvatar(1)));
    EXPECT_THAT(log.take(), Each(Not(HasSubstr("s3cret"))));
}

TEST_F(Transport, RequestsLostInACutTakeEffectOnceAndInOrder) {
    logIn();
    run(1);
    lounge()->setAvatar(0);
    run(1);
    // More replies than requests: the dispatcher's own numbers must not release the kept frames.
    server.deaf = true;
    for (int avatar = 1; avatar <= 3; ++avatar) {
        // Request 0 was taken, and these three get the numbers 1 to 3 but are ignored. The six
        // replies are numbered up to 5 while confirming just 0, so releasing by the wrong field
        // would lose all three.
        lounge()->setAvatar(avatar);
        server.relay(reply::ServerTimestamp(0));
        server.relay(reply::ServerTimestamp(0));
    }
    run(1);
    server.cut();
    server.deaf = false;
    // One step lets the client notice the cut, so avatar 4 is requested while the link is down and
    // has to line up behind the kept ones.
    run(0.1);
    lounge()->setAvatar(4);
    run(12);

    EXPECT_THAT(statuses, ElementsAre(1, 2));
    EXPECT_THAT(server.requests, ElementsAre(request::SetAvatar(0), request::SetAvatar(1), request::SetAvatar(2),
                                             request::SetAvatar(3), request::SetAvatar(4)));
    EXPECT_EQ(closes, 0);
}

TEST_F(Transport, ANewLoginFromInsideAHandlerSendsNothingOfTheFormerOne) {
    LoungeEvents::PleaseSentLoginMessage.add(this, [this] {
        // Goes to the former link, which is replaced in the next line from within the handler. Had
        // it been sent, the dispatcher would list it ahead of avatar 2.
        lounge()->setAvatar(1);
        logIn();
    });
    logIn();
    run(1);
    server.relay(reply::PleaseSentLoginMessage());
    run(1);
    lounge()->setAvatar(2);
    run(1);
    EXPECT_THAT(server.attempts, ElementsAre(0, 0));
    EXPECT_THAT(server.requests, ElementsAre(request::SetAvatar(2)));
}

TEST_F(Transport, ARefusedVersionIsNotRedialledEvenWhenTheCloseIsSeenFirst) {
    LoungeEvents::LoungeLoginFailed.add(this, WebSocket::setLoginDeniedReason);
    logIn();
    run(11);
    server.relay(reply::LoungeLoginFailed(LoungeProtocol_i::nLOGIN_DENIED_CLIENT_VERSION));
    // Brings the refusal and then the close to the client without running a frame. The next step
    // meets the close first and still must not redial.
    NetworkActivity::settle();
    server.cut();
    NetworkActivity::settle();
    // Longer than three redials ten seconds apart would take, so a late attempt would show up too.
    run(40);
    EXPECT_THAT(server.attempts, ElementsAre(0));
    EXPECT_EQ(WebSocket::getState(), StateDisconnected);
    EXPECT_EQ(popups, 0);
}

TEST_F(Transport, ADisconnectFrameClosesFromInsideTheReceiveAndAPendingLoginStopsTheRedial) {
    logIn();
    run(1);
    // Marks a login as pending, so the close that the disconnect frame causes must not start a
    // redial.
    WebSocket::setPendingReconnect(true);
    server.send(server_frame::Disconnect(1));
    run(12);
    EXPECT_FALSE(lounge()->isConnectionOpen());
    EXPECT_THAT(server.attempts, ElementsAre(0));
    EXPECT_EQ(WebSocket::getState(), StateDisconnected);
}

TEST(Reachability, IsReportedAtOnceAndEveryFiveSeconds) {
    // The state stays the same throughout, so the reports come from the timer and not from a
    // change.
    overrideNetworkReachability(NetworkReachability::NotReachable);
    int reports = 0;
    NetworkManager& manager = NetworkManager::Instance();
    NetworkManager::OnNetworkReachabilityChanged.add(&manager, [&] { ++reports; });
    manager.StartNetworkManager();
    Scheduler::stepSeconds(11);
    manager.CancelNetworkManager();
    Scheduler::stepSeconds(11);
    // One report at the start, one at 5 and one at 10 seconds. The 11 seconds after the cancel add
    // none.
    EXPECT_EQ(reports, 3);
}

} // namespace
} // namespace quorvel
