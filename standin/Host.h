// What outlasts a run of the servers, and the run itself while they are up.
#pragma once

#include "standin/StandIn.h"
#include "standin/lounge/Lounge.h"
#include "standin/net/Hostility.h"

namespace standin {

class Host {
public:
    explicit Host(const Options& options);
    ~Host();

    void start();
    void stop();
    /// Null while stopped.
    Lounge* lounge() const { return m_lounge.get(); }
    std::uint16_t port() const { return m_port; }

    void usePreset(std::string_view name);
    /// Title and body, with a comma between them; nothing when there is no maintenance.
    void setMaintenance(const std::optional<std::string>& notice);

    const Content content;
    AccountStore accounts;
    /// Outlasts a restart of the servers, so that a cycle that was ended early stays ended.
    League league{content, accounts};
    /// What the next new account starts as.
    Account newcomer;
    /// Outlasts a restart of the servers, so that its faults stay one seeded sequence.
    Hostility hostility;

private:
    std::uint16_t m_port;
    tindral::Random m_random;
    std::optional<std::string> m_maintenance;
    std::unique_ptr<Lounge> m_lounge;
};

} // namespace standin
