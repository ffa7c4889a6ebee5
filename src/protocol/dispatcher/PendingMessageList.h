// Numbers sent messages and keeps them until the other side confirms them.
#pragma once

#include "protocol/encoding/Bytes.h"

#include <deque>

namespace network::util {

struct PendingMessageElement {
    std::int32_t m_nMessageID = 0;
    Bytes m_anData;
};

class PendingMessageList {
public:
    /// The number that the next message will get; they run from 0.
    std::int32_t nextMessageID() const { return m_nNextMessageID; }

    std::int32_t addMessage(Bytes data) {
        m_cMessageList.push_back({m_nNextMessageID, std::move(data)});
        return m_nNextMessageID++;
    }

    void confirm(std::int64_t firstUnconfirmedID) {
        while (!m_cMessageList.empty() && m_cMessageList.front().m_nMessageID < firstUnconfirmedID)
            m_cMessageList.pop_front();
    }

    /// Forgets every message; the numbering goes on.
    void clear() { m_cMessageList.clear(); }

    /// Oldest first.
    const std::deque<PendingMessageElement>& getPendingMessages() const { return m_cMessageList; }

private:
    std::int32_t m_nNextMessageID = 0;
    std::deque<PendingMessageElement> m_cMessageList;
};

} // namespace network::util
