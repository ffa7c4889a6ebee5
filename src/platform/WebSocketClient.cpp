#include "platform/WebSocketClient.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "platform/NetworkActivity.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

#include <deque>
#include <future>
#include <mutex>

namespace tindral {
namespace {

/// How long a connect, or a send, may make no progress before the connection counts as lost.
constexpr std::chrono::seconds StallLimit{15};

/// The loading of the TLS back end, begun by `prepare`. It lives for the process, as what it loads does.
std::future<void>& preparing() {
    static std::future<void> loading;
    return loading;
}

/// A socket's making reads the default TLS settings, whose first reading loads the back end (some 15 ms). Once the
/// thread has done that, the main thread finds it loaded; until then it waits here.
void awaitPrepared() {
    if (const std::future<void>& loading = preparing(); loading.valid())
        loading.wait();
}

/// The back end on Qt. Every signal of the socket is queued, so that no handler runs inside the socket's own code.
class QtWebSocketClient final : public WebSocketClient {
public:
    explicit QtWebSocketClient(const std::string& url) : m_url(QString::fromStdString(url)) {}

    ~QtWebSocketClient() override {
        setListener({});
        close();
    }

    void connect() override {
        if (m_link)
            return;
        awaitPrepared();
        m_link = std::make_unique<Link>();
        const QWebSocket* socket = m_link->socket;
        handle(socket, &QWebSocket::connected, [this] { onOpened(); });
        handle(socket, &QWebSocket::disconnected, [this] { onLost(true); });
        handle(socket, &QWebSocket::bytesWritten, [this] { onProgress(); });
        handle(socket, &QWebSocket::pong, [this] { m_link->roundTrip.reset(); });
        handle(socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) { onReceived(bytes); });
        handle(socket, &QWebSocket::textMessageReceived, [this](const QString& text) { onReceived(text.toUtf8()); });
        handle(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
               [this](QAbstractSocket::SocketError error) { onLost(error == QAbstractSocket::RemoteHostClosedError); });
        handle(&m_link->stall, &QTimer::timeout, [this] { end("the server does not answer"); });

        m_link->connecting = NetworkActivity::begin();
        m_link->stall.start(StallLimit);
        m_link->socket->open(m_url);
    }

    void send(std::span<const std::uint8_t> message, SendCompletion completion) override {
        const QByteArray bytes(reinterpret_cast<const char*>(message.data()), std::ssize(message));
        const bool taken = isAlive() && m_link->socket->sendBinaryMessage(bytes) == bytes.size();
        m_sends.push_back({std::move(completion), taken, NetworkActivity::begin()});
        if (taken) {
            flush();
            NetworkActivity::noteSend();
            if (!m_link->stall.isActive())
                m_link->stall.start(StallLimit);
        }
        QMetaObject::invokeMethod(
            &m_lifetime, [this] { completeSends(); }, Qt::QueuedConnection);
    }

    void close() override { end(); }

    void flush() override {
        if (isAlive())
            m_link->socket->flush();
    }

    bool isAlive() const override { return m_link && !m_link->connecting; }

private:
    /// One attempt and the connection that came of it. Destroying it discards the signals still queued for it.
    struct Link : QObject {
        QWebSocket* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        QTimer stall;
        NetworkActivity::Token connecting;
        NetworkActivity::Token roundTrip;
        NetworkActivity::Token probe;
    };

    struct Send {
        SendCompletion completion;
        bool taken = false;
        NetworkActivity::Token inFlight;
    };

    template <class Sender, class Signal, class Handler>
    void handle(const Sender* sender, Signal signal, Handler handler) {
        QObject::connect(sender, signal, m_link.get(), std::move(handler), Qt::QueuedConnection);
    }

    /// Takes a copy of the handler, which may replace the listener or destroy the client. No exception may reach Qt.
    template <class... Arguments>
    static bool notify(std::function<void(Arguments...)> handler, std::type_identity_t<Arguments>... arguments) {
        try {
            if (handler)
                handler(arguments...);
            return true;
        } catch (const std::exception& error) {
            Log::error(std::string("A WebSocket handler failed: ") + error.what());
            return false;
        }
    }

    void onOpened() {
        m_link->connecting.reset();
        m_link->stall.stop();
        m_link->probe = NetworkActivity::addProbe([this] { beginRoundTrip(); });
        NetworkActivity::noteSend(); // The server may speak first.
        notify(listener().opened);
    }

    /// The pong leaves the server after its answers to all that came before the ping.
    void beginRoundTrip() {
        if (m_link->roundTrip)
            return;
        m_link->roundTrip = NetworkActivity::begin();
        m_link->socket->ping();
        m_link->socket->flush();
    }

    void onReceived(const QByteArray& bytes) {
        const QPointer<QObject> link = m_link.get();
        const std::span message(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        if (!notify(listener().received, message) && link)
            end("a message could not be handled");
    }

    /// An attempt that ends before it has opened has failed, whichever of its signals Qt sends first.
    void onLost(bool closedByPeer) {
        if (closedByPeer && isAlive())
            end();
        else
            end(m_link->socket->errorString().toStdString());
    }

    void onProgress() {
        m_link->stall.start(StallLimit);
        if (isAlive() && !hasBacklog())
            m_link->stall.stop();
        completeSends();
    }

    bool hasBacklog() const { return m_link && m_link->socket->bytesToWrite() > 0; }

    void completeSends() {
        const QPointer<QObject> alive = &m_lifetime;
        while (alive && !m_sends.empty() && !(m_sends.front().taken && hasBacklog())) {
            const Send send = std::move(m_sends.front());
            m_sends.pop_front();
            notify(send.completion, send.taken);
        }
    }

    void end(const std::optional<std::string>& failure = std::nullopt) {
        const bool written = !hasBacklog();
        const bool hadLink = m_link != nullptr;
        m_link.reset(); // The socket says goodbye to its peer as it is destroyed.

        const QPointer<QObject> alive = &m_lifetime;
        for (const Send& send : std::exchange(m_sends, {}))
            notify(send.completion, send.taken && written);
        if (alive && failure)
            notify(listener().failed, *failure);
        if (alive && hadLink)
            notify(listener().closed);
    }

    QUrl m_url;
    QObject m_lifetime;
    std::unique_ptr<Link> m_link;
    std::deque<Send> m_sends;
};

struct ChosenFactory {
    WebSocketClient::Factory factory;
};

} // namespace

std::unique_ptr<WebSocketClient> WebSocketClient::create(const std::string& url) {
    if (const Factory& factory = instanceOf<ChosenFactory>().factory)
        return factory(url);
    return std::make_unique<QtWebSocketClient>(url);
}

void WebSocketClient::prepare() {
    static std::once_flag once;
    std::call_once(once, [] {
        preparing() =
            std::async(std::launch::async, [] { static_cast<void>(QSslConfiguration::defaultConfiguration()); });
    });
}

void WebSocketClient::setFactory(Factory factory) {
    instanceOf<ChosenFactory>().factory = std::move(factory);
}

} // namespace tindral
