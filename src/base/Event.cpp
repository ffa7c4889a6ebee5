#include "base/Event.h"

#include <algorithm>

namespace tindral::detail {

namespace {
std::size_t slotCount = 0;
}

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

void EventCore::addSlot(const Tracked* owner, const MethodKey& method, Call call) {
    auto kept = std::make_shared<Slots>();
    if (m_slots)
        std::ranges::copy_if(*m_slots, std::back_inserter(*kept), &Slot::isLive);
    kept->push_back(std::make_shared<const Slot>(owner, method, std::move(call)));
    m_slots = std::move(kept);
}

void EventCore::removeSlot(const Tracked* owner, const MethodKey& method) {
    if (!m_slots)
        return;
    auto kept = std::make_shared<Slots>(*m_slots);
    const auto latest = std::find_if(kept->rbegin(), kept->rend(), [&](const auto& slot) {
        return slot->owner == owner->lifetime() && slot->method == method;
    });
    if (latest == kept->rend())
        return;
    kept->erase(std::next(latest).base());
    m_slots = std::move(kept);
}

void EventCore::removeAll(const Tracked* owner) {
    if (!m_slots)
        return;
    auto kept = std::make_shared<Slots>(*m_slots);
    std::erase_if(*kept, [&](const auto& slot) { return slot->owner == owner->lifetime(); });
    m_slots = std::move(kept);
}

void EventCore::raiseSlots(const void* arguments) const {
    const auto snapshot = m_slots;
    if (!snapshot)
        return;
    for (const auto& slot : *snapshot)
        if (slot->isLive())
            slot->call(arguments);
}

} // namespace tindral::detail
