// The login streak: one reward a day over seven days, claimed by the player.
#pragma once

#include "standin/lounge/Router.h"
#include "standin/lounge/World.h"

namespace standin {

class DailyService {
public:
    DailyService(World& world, Router& router);

    /// The streak as it stands, at every login and whenever it changes.
    void send(const Account& account) const;
    /// For tests: the day that is claimed next, and how long until it can be.
    void setNext(Account& account, int day, Millis wait) const;
    /// For tests: the time from one claim to the next, in place of the content's day.
    void setInterval(Millis interval) { m_interval = interval; }

private:
    void claim(const Request& request);
    Millis untilClaimable(const Account& account) const;

    World& m_world;
    Millis m_interval;
};

} // namespace standin
