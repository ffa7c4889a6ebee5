#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace tindral {

/// One binary WebSocket connection, `ws` or `wss`.
///
/// Events and completions arrive in order on the main thread. A handler may close or destroy the client; destroying it
/// drops the connection and raises nothing. The URL is never logged, since its query may hold a token.
class WebSocketClient {
public:
    /// Any of these may be empty.
    struct Listener {
        std::function<void()> opened;
        /// An exception that escapes it is logged and comes back as `failed`.
        std::function<void(std::span<const std::uint8_t> message)> received;
        /// The connection is unusable; `closed` follows.
        std::function<void(const std::string& reason)> failed;
        /// Once for each `connect`, however it ends.
        std::function<void()> closed;
    };
    using SendCompletion = std::function<void(bool sent)>;
    using Factory = std::function<std::unique_ptr<WebSocketClient>(const std::string& url)>;

    /// A client for `url` that is not yet connecting.
    static std::unique_ptr<WebSocketClient> create(const std::string& url);
    /// Loads what the first secure socket needs (the TLS back end) on a thread of its own, from now on, so that the
    /// first connect does not load it on the main thread. Once a process; the first connect waits for it.
    static void prepare();
    /// Makes `create` use `factory`; an empty one restores real sockets.
    static void setFactory(Factory factory);

    virtual ~WebSocketClient() = default;

    /// Replaces the listener; `{}` removes it.
    void setListener(Listener listener) { m_listener = std::move(listener); }

    /// Starts to connect, unless connecting or open already. An attempt that gets no answer fails in the end.
    virtual void connect() = 0;
    /// Starts to send a message. `completion` runs once: after this call returns, and at the latest when the client is
    /// closed or destroyed.
    virtual void send(std::span<const std::uint8_t> message, SendCompletion completion) = 0;
    /// Ends the connection or the attempt, raising `closed` before it returns.
    virtual void close() = 0;
    virtual void flush() = 0;
    /// True while the connection is open.
    virtual bool isAlive() const = 0;

protected:
    const Listener& listener() const { return m_listener; }

private:
    Listener m_listener;
};

} // namespace tindral
