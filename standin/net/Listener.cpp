#include "standin/net/Listener.h"

#include <fmt/format.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <map>

namespace standin {

namespace {

constexpr qint64 maxRequestHead = 16 * 1024;
constexpr quint64 maxFrame = 64 * 1024;
constexpr int settleLimitMs = 2000;
constexpr int handshakeLimitMs = 5000;

Caller callerOf(const QUrlQuery& query) {
    const auto value = [&](const char* key) { return query.queryItemValue(key, QUrl::FullyDecoded); };
    const QByteArray token = value("accessToken").toUtf8();
    return {token.isEmpty() ? "" : QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex().toStdString(),
            value("DisplayName").toStdString(), value("COUNTER").toInt() > 0};
}

} // namespace

class Listener::Sockets : public QObject {
public:
    struct Peer {
        QWebSocket* socket = nullptr;
        /// A pong proves that the client has read all that went before the ping, and we all that it wrote before.
        int pingsOut = 0;
    };

    explicit Sockets(SocketEvents& events) : m_events(events) {
        connect(&server, &QTcpServer::newConnection, this, &Sockets::accept);
        connect(&m_upgrader, &QWebSocketServer::newConnection, this, &Sockets::adopt);
    }

    /// Takes a socket out of service, so that it raises no more events.
    QWebSocket* release(SocketId id) {
        const auto node = peers.extract(id);
        if (!node)
            return nullptr;
        node.mapped().socket->disconnect(this);
        return node.mapped().socket;
    }

    /// False from the moment a socket is broken off until Qt tells that it is gone.
    static bool connected(const Peer& peer) { return peer.socket->state() == QAbstractSocket::ConnectedState; }

    void ping(Peer& peer) {
        ++peer.pingsOut;
        peer.socket->ping();
        peer.socket->flush();
    }

    QTcpServer server;
    std::map<SocketId, Peer> peers;
    /// Connections that have yet to send their request.
    std::vector<QTcpSocket*> greeting;
    std::string maintenancePage;
    int framesSeen = 0;

private:
    void accept() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            greeting.push_back(socket);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { route(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                std::erase(greeting, socket);
                socket->deleteLater();
            });
            QTimer::singleShot(handshakeLimitMs, socket, [this, socket] {
                if (std::ranges::count(greeting, socket) > 0)
                    socket->abort();
            });
        }
    }

    /// Only peeks at the request, which the WebSocket handshake must still be able to read.
    void route(QTcpSocket* socket) {
        const QByteArray head = socket->peek(maxRequestHead);
        if (!QByteArray("GET /").startsWith(head.left(5)) || head.size() == maxRequestHead)
            return socket->abort();
        if (!head.contains("\r\n\r\n"))
            return;
        std::erase(greeting, socket);
        if (head.startsWith("GET /community?")) {
            socket->disconnect(this);
            return m_upgrader.handleConnection(socket);
        }
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        const bool found = head.startsWith("GET /maintenance ");
        const std::string body = found ? maintenancePage : "";
        socket->write(QByteArray::fromStdString(
            fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: {}\r\n"
                        "Connection: close\r\n\r\n{}",
                        found ? "200 OK" : "404 Not Found", body.size(), body)));
        socket->disconnectFromHost();
    }

    void adopt() {
        while (QWebSocket* socket = m_upgrader.nextPendingConnection()) {
            const SocketId id = ++m_lastId;
            socket->setParent(this);
            socket->setMaxAllowedIncomingMessageSize(maxFrame);
            socket->setMaxAllowedIncomingFrameSize(maxFrame);
            peers[id].socket = socket;

            connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray& frame) {
                ++framesSeen;
                m_events.received(id, Bytes(frame.begin(), frame.end()));
            });
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
            connect(socket, &QWebSocket::pong, this, [this, id] {
                int& pingsOut = peers.at(id).pingsOut;
                pingsOut = std::max(pingsOut - 1, 0);
            });
            // Queued, because a failed write reports the loss from inside `send`.
            connect(
                socket, &QWebSocket::disconnected, this,
                [this, id] {
                    if (QWebSocket* gone = release(id)) {
                        gone->deleteLater();
                        m_events.lost(id);
                    }
                },
                Qt::QueuedConnection);
            m_events.opened(id, callerOf(QUrlQuery(socket->requestUrl())));
        }
    }

    SocketEvents& m_events;
    QWebSocketServer m_upgrader{"tindral-standin", QWebSocketServer::NonSecureMode};
    SocketId m_lastId = 0;
};

Listener::Listener(SocketEvents& events) : m_sockets(std::make_unique<Sockets>(events)) {}

Listener::~Listener() {
    m_sockets->server.close();
    for (QTcpSocket* socket : std::exchange(m_sockets->greeting, {}))
        socket->abort();
    while (!m_sockets->peers.empty())
        cut(m_sockets->peers.begin()->first);
}

std::uint16_t Listener::listen(std::uint16_t port) {
    QTcpServer& server = m_sockets->server;
    if (server.listen(QHostAddress::LocalHost, port))
        return server.serverPort();
    if (server.serverError() == QAbstractSocket::AddressInUseError)
        throw std::runtime_error(fmt::format("Port {} is in use. Is another stand-in running?", port));
    throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, server.errorString().toStdString()));
}

void Listener::setMaintenancePage(std::string text) {
    m_sockets->maintenancePage = std::move(text);
}

void Listener::send(SocketId socket, const Bytes& frame) {
    const auto found = m_sockets->peers.find(socket);
    if (found == m_sockets->peers.end() || !m_sockets->connected(found->second))
        return;
    found->second.socket->sendBinaryMessage({reinterpret_cast<const char*>(frame.data()), std::ssize(frame)});
    m_sockets->ping(found->second);
}

void Listener::sendText(SocketId socket, const Bytes& bytes) {
    const auto found = m_sockets->peers.find(socket);
    if (found == m_sockets->peers.end() || !m_sockets->connected(found->second))
        return;
    found->second.socket->sendTextMessage(
        QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)));
    m_sockets->ping(found->second);
}

void Listener::sendInPieces(SocketId socket, const Bytes& frame, std::size_t pieceSize) {
    const auto found = m_sockets->peers.find(socket);
    if (found == m_sockets->peers.end() || !m_sockets->connected(found->second))
        return;
    QWebSocket& peer = *found->second.socket;
    const quint64 usual = peer.outgoingFrameSize();
    peer.setOutgoingFrameSize(std::max<quint64>(pieceSize, 1));
    peer.sendBinaryMessage({reinterpret_cast<const char*>(frame.data()), std::ssize(frame)});
    peer.setOutgoingFrameSize(usual);
    m_sockets->ping(found->second);
}

void Listener::breakOff(SocketId socket) {
    if (const auto found = m_sockets->peers.find(socket); found != m_sockets->peers.end())
        found->second.socket->abort();
}

void Listener::close(SocketId socket) {
    if (QWebSocket* leaving = m_sockets->release(socket)) {
        QObject::connect(leaving, &QWebSocket::disconnected, leaving, &QObject::deleteLater);
        leaving->close();
    }
}

void Listener::cut(SocketId socket) {
    if (QWebSocket* leaving = m_sockets->release(socket)) {
        leaving->abort();
        leaving->deleteLater();
    }
}

bool Listener::busy() const {
    return !m_sockets->greeting.empty() ||
           std::ranges::any_of(m_sockets->peers, [](const auto& entry) { return entry.second.pingsOut > 0; });
}

bool Listener::settle() {
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(settleLimitMs);
    int framesBefore = 0;
    do {
        framesBefore = m_sockets->framesSeen;
        QCoreApplication::processEvents();
        for (auto& [id, peer] : m_sockets->peers)
            m_sockets->ping(peer);
        while (busy() && limit.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } while (m_sockets->framesSeen != framesBefore && limit.isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !busy();
}

} // namespace standin
