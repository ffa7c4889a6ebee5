// Hands each lounge request, decoded, to the service that answers it.
#pragma once

#include "protocol/encoding/Message.h"
#include "standin/model/Account.h"

#include <functional>
#include <map>

namespace standin {

/// A reason code of the protocol; 0 is none.
using Refusal = std::uint8_t;

struct Request {
    Account& account;
    /// Set when a command asked for this request to be refused.
    Refusal forced = 0;

    /// The reason to refuse, given what the service's own checks found.
    Refusal refusal(Refusal found) const { return forced != 0 ? forced : found; }
};

class Router {
public:
    /// `handler` takes the request and then the message's fields.
    template <class Service, class Handler, class... Fields>
    void on(quorvel::Message<Fields...> layout, Service* service, Handler handler) {
        m_handlers[layout.id] = [=](const Request& request, const Bytes& message) {
            std::apply([&](const Fields&... fields) { (service->*handler)(request, fields...); },
                       layout.decode(message));
        };
    }

    /// A request that no service takes goes unanswered.
    void route(std::int16_t id, const Request& request, const Bytes& message) const {
        if (const auto found = m_handlers.find(id); found != m_handlers.end())
            found->second(request, message);
    }

private:
    std::map<std::int16_t, std::function<void(const Request&, const Bytes&)>> m_handlers;
};

} // namespace standin
