#pragma once

#include "base/Event.h"

#include <cstdint>
#include <map>
#include <string>

namespace tindral {

using RedirectParameters = std::map<std::string, std::string, std::less<>>;

/// Waits on a loopback port for the browser to come back from a sign-in page.
class RedirectListener {
public:
    RedirectListener();
    ~RedirectListener();

    /// False when the port is taken; 0 takes any free one.
    bool listen(std::uint16_t port);
    std::uint16_t port() const;

    /// The decoded query of a request that has one, raised within a frame. The values are credentials.
    Event<RedirectParameters> redirected;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace tindral
