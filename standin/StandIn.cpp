/*
 * Passes each call on to the Host and looks its lounge up afresh, since a command may stop or
 * replace the servers between two calls.
 */
#include "standin/StandIn.h"

#include "standin/Command.h"

namespace standin {

StandIn::StandIn(const Options& options) : m_host(std::make_unique<Host>(options)) {}

StandIn::~StandIn() = default;

std::uint16_t StandIn::port() const {
    return m_host->port();
}

void StandIn::step() {
    m_host->step();
}

bool StandIn::trafficInFlight() const {
    Lounge* lounge = m_host->lounge();
    return lounge && lounge->dispatcher().listener().busy();
}

bool StandIn::settle() {
    step();
    Lounge* lounge = m_host->lounge();
    // Stopped servers have no traffic to wait for, so they count as settled.
    return !lounge || lounge->dispatcher().listener().settle();
}

std::string StandIn::command(std::string_view line) {
    return Command(*m_host, line).run();
}

} // namespace standin
