/*
 * Checks WebSocketClient against a QWebSocketServer in the same process, both in the clear and
 * over TLS. The listeners append what happens to a list, and NetworkActivity::settle lets the
 * traffic finish, so a test can compare a whole sequence of events at once. Both servers greet a
 * new connection; the plain one also echoes each message. Expected sequences end with a single
 * "closed" whenever the connection ends, after "failed" if there was an error.
 */
#include "platform/WebSocketClient.h"

#include "QtTest.h"
#include "platform/NetworkActivity.h"
#include "support/TemporaryFolder.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>
#include <QWebSocket>
#include <QWebSocketServer>

namespace tindral {
namespace {

using testing::ElementsAre;

/// A client of a server that greets it and then echoes what it sends.
class WebSocketClientTest : public QtTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            // The caller owns a socket taken from a QWebSocketServer, so it is given to the server
            // and goes with it.
            peer->setParent(&server);
            peer->sendBinaryMessage("hello");
            QObject::connect(peer, &QWebSocket::binaryMessageReceived, peer, &QWebSocket::sendBinaryMessage);
        });

        client = WebSocketClient::create(server.serverUrl().toString().toStdString() + "/community?token=s3cret");
        client->setListener({.opened = [this] { events.emplace_back("opened"); },
                             .received =
                                 [this](std::span<const std::uint8_t> bytes) {
                                     events.emplace_back(bytes.begin(), bytes.end());
                                     // Runs after the event is recorded, so the hook can look at
                                     // events.back(). It may also throw or destroy the client, so
                                     // nothing here touches the client after it.
                                     afterMessage();
                                 },
                             .failed =
                                 [this](const std::string& reason) {
                                     // The URL carries the token in its query, so no reason may
                                     // quote it.
                                     EXPECT_THAT(reason, Not(testing::HasSubstr("s3cret")));
                                     events.emplace_back("failed");
                                 },
                             .closed = [this] { events.emplace_back("closed"); }});
    }

    // `completions` is not cleared by settle, so it holds one entry for each completed send of the
    // whole test.
    void send(const std::string& text) {
        client->send(std::vector<std::uint8_t>(text.begin(), text.end()),
                     [this](bool sent) { completions.push_back(sent); });
    }

    /// The events since the last call.
    std::vector<std::string> settle() {
        EXPECT_TRUE(NetworkActivity::settle({}, std::chrono::minutes(1)));
        return std::exchange(events, {});
    }

    // Settling here takes the opening events off the list, so a test goes on with an empty one.
    void open() {
        client->connect();
        ASSERT_THAT(settle(), ElementsAre("opened", "hello"));
    }

    QWebSocketServer server{"", QWebSocketServer::NonSecureMode};
    QWebSocket* peer = nullptr;
    std::vector<std::string> events;
    std::vector<bool> completions;
    std::function<void()> afterMessage = [] {};
    // Declared last and so destroyed first, while the members that its callbacks use still exist.
    std::unique_ptr<WebSocketClient> client;
};

TEST_F(WebSocketClientTest, OneSettleDeliversEveryAnswerInOrder) {
    open();
    EXPECT_EQ(peer->requestUrl().query(), "token=s3cret");

    const std::string large(3'000'000, 'x');
    // The echo of "last" triggers one more send, which the same settle must wait for too: three
    // sends become four events and four completions.
    afterMessage = [this] {
        if (events.back() == "last")
            send("sent by a handler");
    };
    send("first");
    send(large);
    send("last");
    // No completion may run inside send itself.
    EXPECT_TRUE(completions.empty());
    // Compared with == inside EXPECT_TRUE, so a mismatch does not print three million characters.
    EXPECT_TRUE(settle() == (std::vector<std::string>{"first", large, "last", "sent by a handler"}));
    EXPECT_THAT(completions, ElementsAre(true, true, true, true));
}

TEST_F(WebSocketClientTest, ALocalCloseIsRaisedAtOnceAndLaterSendsFail) {
    open();
    client->close();
    // The event is there before any settle. The settle below returns just this one, so the close
    // is not raised a second time.
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_FALSE(client->isAlive());

    send("too late");
    EXPECT_THAT(settle(), ElementsAre("closed"));
    EXPECT_THAT(completions, ElementsAre(false));
    // The same client can connect again after a close.
    open();
}

TEST_F(WebSocketClientTest, TheServersLastWordsComeBeforeItsClose) {
    open();
    // The close follows at once, while the message may still be on its way, and must not overtake
    // it.
    peer->sendBinaryMessage("denied");
    peer->close();
    EXPECT_THAT(settle(), ElementsAre("denied", "closed"));
}

TEST_F(WebSocketClientTest, ACutConnectionClosesOnce) {
    open();
    // abort drops the connection without a closing handshake. An error may or may not be seen
    // first, so both sequences pass, but "closed" has to come once and last.
    peer->abort();
    EXPECT_THAT(settle(), testing::AnyOf(ElementsAre("closed"), ElementsAre("failed", "closed")));
}

TEST_F(WebSocketClientTest, ARefusedConnectionFails) {
    server.close();
    client->connect();
    EXPECT_THAT(settle(), ElementsAre("failed", "closed"));
}

TEST_F(WebSocketClientTest, AThrowingHandlerFailsTheConnection) {
    // The greeting sets this off. "hello" is recorded before the hook throws, and the exception
    // then ends the connection as "failed" and "closed".
    afterMessage = [] { throw std::runtime_error("bad frame"); };
    client->connect();
    EXPECT_THAT(settle(), ElementsAre("opened", "hello", "failed", "closed"));
}

TEST_F(WebSocketClientTest, AHandlerMayDestroyTheClient) {
    open();
    // The client goes during the first echo, so the second has no listener left, but both sends
    // must still complete.
    afterMessage = [this] { client.reset(); };
    send("one");
    send("two");
    EXPECT_THAT(settle(), ElementsAre("one"));
    EXPECT_EQ(completions.size(), 2);
}

/// A server on the loopback that speaks TLS with a certificate of its own, made for the test.
class SecureWebSocketClientTest : public QtTest {
protected:
    void SetUp() override {
        const std::string key = folder.path() / "key.pem";
        const std::string certificate = folder.path() / "certificate.pem";
        // The client connects by IP address, so the certificate has to name that address as a
        // subject alternative name. -nodes leaves the key unencrypted, so it can be loaded below
        // without a passphrase.
        const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                                 "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
                                 key + " -out " + certificate + " 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0) << "openssl could not make a certificate";

        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate::fromPath(QString::fromStdString(certificate)).value(0));
        QFile keyFile(QString::fromStdString(key));
        ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
        // The algorithm has to match the elliptic-curve key that openssl was asked for.
        tls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
        server.setSslConfiguration(tls);
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            QWebSocket* peer = server.nextPendingConnection();
            peer->setParent(&server);
            peer->sendBinaryMessage("hello");
        });
        trusted = tls.localCertificate();
    }

    // The default configuration holds for the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override {
        QSslConfiguration::setDefaultConfiguration(original);
        QtTest::TearDown();
    }

    /// What a client sees when it connects while the system trusts these authorities.
    std::vector<std::string> connectTrusting(const QList<QSslCertificate>& authorities) {
        // Starts from the original each time, so the authorities of an earlier call do not linger.
        // The default is changed before the client is made, since that is how the client comes to
        // know them.
        QSslConfiguration tls = original;
        tls.setCaCertificates(authorities);
        QSslConfiguration::setDefaultConfiguration(tls);

        // The listeners refer to this list, which is declared before the client and so outlives
        // it.
        std::vector<std::string> events;
        const auto client =
            WebSocketClient::create("wss://127.0.0.1:" + std::to_string(server.serverPort()) + "/community?token=1");
        client->setListener(
            {.opened = [&] { events.emplace_back("opened"); },
             .received = [&](std::span<const std::uint8_t> bytes) { events.emplace_back(bytes.begin(), bytes.end()); },
             .failed = [&](const std::string&) { events.emplace_back("failed"); },
             .closed = [&] { events.emplace_back("closed"); }});
        client->connect();
        EXPECT_TRUE(NetworkActivity::settle({}, std::chrono::minutes(1)));
        return events;
    }

    const TemporaryFolder folder;
    // Taken when the fixture is built, before a test changes the default.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QWebSocketServer server{"", QWebSocketServer::SecureMode};
    QSslCertificate trusted;
};

TEST_F(SecureWebSocketClientTest, TalksOnlyToAServerWhoseCertificateIsTrusted) {
    // Server and certificate are the same in both calls; only the authorities differ. The
    // certificate is self-signed, so it serves as its own authority in the second.
    EXPECT_THAT(connectTrusting({}), ElementsAre("failed", "closed"));
    EXPECT_THAT(connectTrusting({trusted}), ElementsAre("opened", "hello"));
}

} // namespace
} // namespace tindral
