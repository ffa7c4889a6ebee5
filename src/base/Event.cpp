/*
 * Stores the subscriptions of an event and calls them. Raising holds on to the list it walks, so a
 * handler can subscribe or unsubscribe meanwhile: the change then goes to a copy. Slots of
 * destroyed owners are skipped at once but removed later, when an addition finds the list long
 * enough.
 */
#include "base/Event.h"

#include <algorithm>

namespace tindral::detail {

namespace {
std::size_t slotCount = 0;
/// The shortest list that is swept of the subscriptions whose owners are gone.
constexpr std::size_t minimumSweep = 16;
} // namespace

struct EventCore::Slot {
    Slot(const Tracked* subscriber, const MethodKey& key, Call function)
        : owner(subscriber ? subscriber->lifetime() : nullptr), method(key), call(std::move(function)) {
        ++slotCount;
    }
    Slot(const Slot&) = delete;
    ~Slot() { --slotCount; }

    bool isLive() const { return !owner || owner->alive; }

    std::shared_ptr<Lifetime> owner;
    MethodKey method;
    Call call;
};

std::size_t EventCore::totalSubscriptions() {
    return slotCount;
}

std::size_t EventCore::size() const {
    return m_slots ? std::ranges::count_if(*m_slots, &Slot::isLive) : 0;
}

EventCore::Slots& EventCore::writable() {
    if (!m_slots)
        m_slots = std::make_shared<Slots>();
    else if (m_slots.use_count() > 1)
        m_slots = std::make_shared<Slots>(*m_slots);
    return *m_slots;
}

void EventCore::addSlot(const Tracked* owner, const MethodKey& method, Call call) {
    Slots& slots = writable();
    // Doubling the limit spreads the cost of sweeping over many additions: with 10 live slots left
    // the next sweep waits for a length of 20, with 5 for the minimum of 16.
    if (slots.size() >= m_sweepAt) {
        std::erase_if(slots, [](const auto& slot) { return !slot->isLive(); });
        m_sweepAt = std::max<std::size_t>(minimumSweep, 2 * slots.size());
    }
    slots.push_back(std::make_shared<const Slot>(owner, method, std::move(call)));
}

void EventCore::removeSlot(const Tracked* owner, const MethodKey& method) {
    if (!m_slots)
        return;
    const auto matches = [&](const auto& slot) { return slot->owner == owner->lifetime() && slot->method == method; };
    // Looks before calling `writable`, so that a removal without a match does not copy a list that
    // a raise holds.
    if (std::ranges::none_of(*m_slots, matches))
        return;
    Slots& slots = writable();
    // The reverse search finds the latest match; `base` points one element further on, which
    // `next` makes up for.
    slots.erase(std::next(std::find_if(slots.rbegin(), slots.rend(), matches)).base());
}

void EventCore::removeAll(const Tracked* owner) {
    if (!m_slots)
        return;
    const auto owned = [&](const auto& slot) { return slot->owner == owner->lifetime(); };
    if (std::ranges::none_of(*m_slots, owned))
        return;
    std::erase_if(writable(), owned);
}

void EventCore::raiseSlots(const void* arguments) const {
    const auto snapshot = m_slots;
    if (!snapshot)
        return;
    // An owner destroyed by an earlier handler is no longer called, but a subscription removed
    // during the raise still is while its owner lives.
    for (const auto& slot : *snapshot)
        if (slot->isLive())
            slot->call(arguments);
}

} // namespace tindral::detail
