// Takes each frame to its socket, through the fault mode: holding some back, and breaking the socket when it says so.
#pragma once

#include "standin/net/Hostility.h"
#include "standin/net/Listener.h"

#include <deque>
#include <map>

namespace standin {

class Courier {
public:
    explicit Courier(Listener& listener) : m_listener(listener) {}

    /// Judges every frame from here on; null for none.
    void setHostility(Hostility* hostility) { m_hostility = hostility; }

    /// Goes behind whatever is still held back for the socket.
    void send(SocketId socket, const Bytes& frame);
    /// Lets go of what was held back long enough.
    void step();

private:
    struct Held {
        Verdict verdict;
        Millis due = 0;
    };

    void carry(SocketId socket, const Verdict& verdict);
    void carrySwapped(SocketId socket);

    Listener& m_listener;
    Hostility* m_hostility = nullptr;
    /// Delayed frames, and those that came after them, in order.
    std::map<SocketId, std::deque<Held>> m_delayed;
    /// A frame that waits for the next one to overtake it.
    std::map<SocketId, Held> m_swapped;
};

} // namespace standin
