// The loopback port: WebSocket connections to /community, and the maintenance page.
#pragma once

#include "standin/model/Units.h"

#include <memory>
#include <string>

namespace standin {

/// Numbers the sockets; no number is used twice and 0 is none.
using SocketId = int;

/// What the URL of a socket says about who is calling.
struct Caller {
    /// The token itself goes no further than the listener.
    std::string tokenHash;
    std::string displayName;
    /// The client lost its socket and is trying again.
    bool reconnecting = false;
};

class SocketEvents {
public:
    virtual ~SocketEvents() = default;
    virtual void opened(SocketId socket, const Caller& caller) = 0;
    virtual void received(SocketId socket, const Bytes& frame) = 0;
    /// Not raised for a socket that was closed through the listener.
    virtual void lost(SocketId socket) = 0;
};

/// The only part of the stand-in that uses Qt. Its events come from Qt's event loop, never from inside a call.
class Listener {
public:
    explicit Listener(SocketEvents& events);
    /// Cuts every socket.
    ~Listener();

    /// Returns the port, which is any free one for 0. Throws std::runtime_error if it cannot be had.
    std::uint16_t listen(std::uint16_t port);

    void setMaintenancePage(std::string text);

    void send(SocketId socket, const Bytes& frame);
    /// The bytes as a text message, each one a character.
    void sendText(SocketId socket, const Bytes& bytes);
    /// One message in WebSocket frames of at most `pieceSize` bytes.
    void sendInPieces(SocketId socket, const Bytes& frame, std::size_t pieceSize);
    /// Closes politely, after all that was sent.
    void close(SocketId socket);
    /// Drops the connection as a failing network would.
    void cut(SocketId socket);
    /// Breaks the connection as a failing network would, and so raises `lost`.
    void breakOff(SocketId socket);

    /// Whether a connection is being made, or a client has not yet shown that it read all it was sent.
    bool busy() const;
    /// Runs Qt's events until a round trip to every client brings no more traffic; false if that takes too long.
    bool settle();

private:
    class Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace standin
