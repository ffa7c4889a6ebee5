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
    /// For tests: the wait after each claim, in place of the content's day; 0 goes back to the content's.
    void setInterval(Millis interval) { m_interval = interval; }

private:
    void claim(const Request& request);
    Millis untilClaimable(const Account& account) const;
    Millis interval() const { return m_interval > 0 ? m_interval : m_world.content.daily.interval; }

    World& m_world;
    Millis m_interval = 0;
};

} // namespace standin
