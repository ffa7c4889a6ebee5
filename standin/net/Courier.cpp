#include "standin/net/Courier.h"

#include "base/Clock.h"

namespace standin {

using tindral::Clock;

namespace {

/// A frame that was to be overtaken goes by itself when nothing follows it for this long.
constexpr Millis longestSwap = 3000;

} // namespace

void Courier::send(SocketId socket, const Bytes& frame) {
    if (socket == 0)
        return;
    const Millis now = Clock::utcMillis();
    Verdict verdict = m_hostility ? m_hostility->judge(frame) : Verdict{.frames = {{.bytes = frame}}};
    std::deque<Held>& delayed = m_delayed[socket];
    if (!delayed.empty() || verdict.delay > 0) {
        const Millis due = std::max(now + verdict.delay, delayed.empty() ? now : delayed.back().due);
        delayed.push_back({std::move(verdict), due});
        return;
    }
    m_delayed.erase(socket);
    if (verdict.swapped) {
        carrySwapped(socket);
        m_swapped[socket] = {std::move(verdict), now + longestSwap};
        return;
    }
    carry(socket, verdict);
    carrySwapped(socket);
}

void Courier::step() {
    const Millis now = Clock::utcMillis();
    for (auto entry = m_delayed.begin(); entry != m_delayed.end();) {
        auto& [socket, delayed] = *entry;
        for (; !delayed.empty() && delayed.front().due <= now; delayed.pop_front()) {
            carry(socket, delayed.front().verdict);
            carrySwapped(socket);
        }
        entry = delayed.empty() ? m_delayed.erase(entry) : std::next(entry);
    }
    std::erase_if(m_swapped, [&](auto& entry) {
        if (entry.second.due > now)
            return false;
        carry(entry.first, entry.second.verdict);
        return true;
    });
}

void Courier::carry(SocketId socket, const Verdict& verdict) {
    for (const Outgoing& frame : verdict.frames) {
        switch (frame.form) {
        case Outgoing::Form::Binary:
            m_listener.send(socket, frame.bytes);
            break;
        case Outgoing::Form::Text:
            m_listener.sendText(socket, frame.bytes);
            break;
        case Outgoing::Form::Fragmented:
            m_listener.sendInPieces(socket, frame.bytes, frame.pieceSize);
            break;
        }
    }
    if (verdict.cut)
        m_listener.breakOff(socket);
}

void Courier::carrySwapped(SocketId socket) {
    if (const auto swapped = m_swapped.extract(socket))
        carry(socket, swapped.mapped().verdict);
}

} // namespace standin
