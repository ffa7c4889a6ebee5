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
    /// Begins an announced maintenance when its time has come, then steps the servers.
    void step();
    /// Null while stopped.
    Lounge* lounge() const { return m_lounge.get(); }
    std::uint16_t port() const { return m_port; }

    void usePreset(std::string_view name);
    /// Title and body, with a comma between them; nothing when there is no maintenance. Either way the announced
    /// maintenance, if any, is off: it has begun, or it is over.
    void setMaintenance(const std::optional<std::string>& notice);
    /// The maintenance page goes up at that time, UTC milliseconds, and each login until then is told of it.
    void announceMaintenance(Millis at);

    static constexpr std::string_view defaultMaintenance =
        "MAINTENANCE,We are brushing the tables. Please try again soon.";

    const Content content;
    AccountStore accounts;
    /// Outlasts a restart of the servers, and of the stand-in, so that a cycle that was ended early stays ended.
    League league;
    /// What the next new account starts as.
    Account newcomer;
    /// Outlasts a restart of the servers, so that its faults stay one seeded sequence.
    Hostility hostility;

private:
    void showMaintenance();

    std::uint16_t m_port;
    tindral::Random m_random;
    std::optional<std::string> m_maintenance;
    std::optional<Millis> m_maintenanceAt;
    std::unique_ptr<Lounge> m_lounge;
};

} // namespace standin
