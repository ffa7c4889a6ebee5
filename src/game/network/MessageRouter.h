// Hands the fields of one message to the handler that is named for its id.
#pragma once

#include "base/Log.h"
#include "protocol/encoding/Message.h"

namespace quorvel {

class MessageRouter {
public:
    /// Reads the id, and throws if there is none.
    explicit MessageRouter(ByteView message) : m_reader(message), m_id(m_reader.getNextShort()) {}

    std::int16_t id() const { return m_id; }
    bool wasHandled() const { return m_handled; }
    network::util::BinaryMessageRebuilder& reader() { return m_reader; }

    /// If the message is of this kind, reads all its fields and only then calls `handler` with them.
    template <class... Fields, class Handler>
    void on(const Message<Fields...>& kind, const Handler& handler) {
        if (kind.id != m_id)
            return;
        m_handled = true;
        std::apply(handler, kind.read(m_reader));
    }

    /// The same for a method; a message is still read when `receiver` is null.
    template <class... Fields, class Receiver, class Method>
    void on(const Message<Fields...>& kind, Receiver* receiver, Method method) {
        on(kind, [&](const Fields&... fields) {
            if (receiver)
                (receiver->*method)(fields...);
        });
    }

private:
    network::util::BinaryMessageRebuilder m_reader;
    std::int16_t m_id;
    bool m_handled = false;
};

/// A malformed message is the sender's doing; anything else that is thrown is a defect of ours.
inline LogLevel logLevelOf(const std::exception& failure) {
    const bool malformed = dynamic_cast<const network::util::BinaryMessageRebuilderException*>(&failure) != nullptr;
    return malformed ? LogLevel::Info : LogLevel::Fault;
}

} // namespace quorvel
