/*
 * Answers browser requests on a loopback port with a fixed page and passes on the query of the
 * request line. listen() opens the port, serve() runs once a socket holds a full line, and the
 * parsed parameters reach the owner's event through the Scheduler, outside the socket's own
 * signal.
 */
#include "platform/signin/RedirectListener.h"

#include "base/Scheduler.h"
#include "base/Strings.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tindral {

namespace {

constexpr qint64 MaxRequestBytes = 16'384;
// There is no Content-Length, so closing the connection is what marks the end of the body.
constexpr char Reply[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"
                         "You can close this page and return to Tindral.";

/// From a line such as "GET /code?state=1&code=2 HTTP/1.1".
RedirectParameters queryOf(std::string_view requestLine) {
    RedirectParameters parameters;
    const auto words = strings::split(requestLine, ' ');
    const std::size_t start = words.size() < 2 ? std::string::npos : words[1].find('?');
    if (start == std::string::npos)
        return parameters;
    for (const std::string& item : strings::split(words[1].substr(start + 1), '&')) {
        // Splitting comes before decoding, so an encoded & or = stays inside its value. The first
        // = separates: "a=b=c" gives a the value "b=c". A repeated name keeps its last value.
        if (const std::size_t sign = item.find('='); sign != std::string::npos)
            parameters[strings::percentDecode(item.substr(0, sign))] = strings::percentDecode(item.substr(sign + 1));
    }
    return parameters;
}

} // namespace

struct RedirectListener::Server : QTcpServer, Tracked {
    explicit Server(RedirectListener& owner) : owner(owner) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setReadBufferSize(MaxRequestBytes);
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(*socket); });
            }
        });
    }

    void serve(QTcpSocket& socket) {
        // The line may arrive in pieces; the next readyRead tries again.
        if (!socket.canReadLine())
            return;
        const RedirectParameters parameters = queryOf(socket.readLine().toStdString());
        // Headers still arriving would raise readyRead again and serve the socket twice. The
        // deleteLater connection survives, since its receiver is the socket.
        socket.disconnect(this);
        socket.write(Reply);
        socket.disconnectFromHost();
        if (!parameters.empty())
            Scheduler::post(guarded(this, [this, parameters] { owner.redirected(parameters); }));
    }

    RedirectListener& owner;
};

RedirectListener::RedirectListener() : m_server(std::make_unique<Server>(*this)) {}

// Defined here, where Server is complete, because unique_ptr needs that to delete it.
RedirectListener::~RedirectListener() = default;

bool RedirectListener::listen(std::uint16_t port) {
    // QTcpServer refuses to listen while it already listens, so a repeated call must close the old
    // port first.
    m_server->close();
    return m_server->listen(QHostAddress::LocalHost, port);
}

std::uint16_t RedirectListener::port() const {
    return m_server->serverPort();
}

} // namespace tindral
