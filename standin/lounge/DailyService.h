// The login streak: one reward a day over seven days, claimed by the player; a day missed starts it again.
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
    /// For tests: how long until the day that is due can be claimed.
    void setWait(Account& account, Millis wait) const;
    /// For tests: the wait after each claim, in place of the content's day; 0 goes back to the content's.
    void setInterval(Millis interval) { m_interval = interval; }

private:
    /// The day that is claimed next, from 0, and how long until it can be, as the clock stands now.
    struct Standing {
        int day = 0;
        Millis wait = 0;
    };

    void claim(const Request& request);
    Standing standing(const Account& account) const;
    Millis interval() const { return m_interval > 0 ? m_interval : m_world.content.daily.interval; }

    World& m_world;
    Millis m_interval = 0;
};

} // namespace standin
