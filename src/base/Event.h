#pragma once

#include "base/Action.h"

#include <array>
#include <cstring>
#include <vector>

namespace tindral {

namespace detail {
/// The part of `Event` that does not depend on its arguments, compiled once.
class EventCore {
public:
    /// Drops every subscription of `owner`, its lambdas included.
    void removeAll(const Tracked* owner);
    void clear() { m_slots.reset(); }
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    /// Subscriptions stored in all events, for finding leaks.
    static std::size_t totalSubscriptions();

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void*)>;

    template <class Function>
    static MethodKey keyOf(const Function& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Function>)
            std::memcpy(key.data(), &function, sizeof function);
        return key;
    }

    void addSlot(const Tracked* owner, const MethodKey& method, Call call);
    void removeSlot(const Tracked* owner, const MethodKey& method);
    void raiseSlots(const void* arguments) const;

private:
    struct Slot;
    using Slots = std::vector<std::shared_ptr<const Slot>>;

    /// The list to change: this one while no raise holds it, else a copy, so that a raise keeps its snapshot.
    Slots& writable();

    /// Changed in place, so that subscribing costs the same however many there are; a raise shares it while it runs.
    std::shared_ptr<Slots> m_slots;
    /// Dropped subscriptions stay until the list reaches this length, twice what was live when it was last swept.
    std::size_t m_sweepAt = 0;
};
} // namespace detail

/// A multicast event: raised in subscription order over a snapshot, re-entrant, and dropping destroyed subscribers.
///
///     wallet.Changed.add(this, &WalletLabel::refresh);   // a handler takes all of the arguments or none
///     wallet.Changed(currency, amount);
template <class... Args>
class Event : public detail::EventCore {
public:
    /// Subscribes a method or a lambda for as long as `owner` lives. Adding twice calls twice.
    template <class Owner, class Function>
    void add(Owner* owner, Function function) {
        const MethodKey key = keyOf(function);
        addSlot(owner, key, wrap(owner, std::move(function)));
    }

    /// Subscribes a callable that lives as long as the event.
    template <class Function>
    void add(Function function) {
        addSlot(nullptr, {}, wrap(static_cast<Tracked*>(nullptr), std::move(function)));
    }

    /// Subscribes a method in place of an earlier subscription of it.
    template <class Owner, class Method>
    void addUnique(Owner* owner, Method method) {
        remove(owner, method);
        add(owner, method);
    }

    /// Drops the latest subscription of this method, if there is one.
    template <class Method>
    void remove(const Tracked* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "lambdas are dropped with removeAll");
        removeSlot(owner, keyOf(method));
    }

    void operator()(const Args&... args) const {
        const Arguments arguments{args...};
        raiseSlots(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Owner, class Function>
    static Call wrap(Owner* owner, Function function) {
        return [owner, function = std::move(function)](const void* arguments) mutable {
            std::apply([&](const Args&... args) { detail::callOn(owner, function, args...); },
                       *static_cast<const Arguments*>(arguments));
        };
    }
};

} // namespace tindral
