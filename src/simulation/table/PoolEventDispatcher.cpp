/*
 * Hands out queued events oldest first, passing the queue's share of ownership on to the caller.
 */
#include "simulation/table/PoolEventDispatcher.h"

namespace pool::logic {

std::shared_ptr<const PoolEvent> PoolEventDispatcher::getNextEvent() {
    if (m_cEventList.empty())
        return nullptr;
    auto event = std::move(m_cEventList.front());
    m_cEventList.pop_front();
    return event;
}

} // namespace pool::logic
