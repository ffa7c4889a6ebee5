#pragma once

#include "simulation/table/PoolEvent.h"

#include <concepts>
#include <list>
#include <memory>

namespace pool::logic {

/// A first-in first-out queue of events that the match client drains every frame.
class PoolEventDispatcher {
public:
    template <std::derived_from<PoolEvent> Event>
    void dispatchEvent(Event event) {
        if (!m_muted)
            m_cEventList.push_back(std::make_shared<Event>(std::move(event)));
    }

    bool hasNextEvent() const { return !m_cEventList.empty(); }
    /// Removes the oldest event; null when there is none.
    std::shared_ptr<const PoolEvent> getNextEvent();
    void flushAllEvents() { m_cEventList.clear(); }

    /// A muted queue drops new events, so that one which nobody drains does not grow.
    void setMuted(bool muted) { m_muted = muted; }

private:
    std::list<std::shared_ptr<const PoolEvent>> m_cEventList;
    bool m_muted = false;
};

} // namespace pool::logic
