#pragma once

#include "base/Tracked.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <vector>

namespace quorvel {

/// A `Tracked` object seen through a callback interface that it implements. Pass `this` wherever one is asked for.
template <class Interface>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}
    template <std::derived_from<Interface> Object>
    Listener(Object* object) : m_target(object), m_lifetime(object ? object->lifetime() : nullptr) {}

    /// Null once the object is destroyed.
    Interface* get() const { return m_lifetime && m_lifetime->alive ? m_target : nullptr; }
    bool operator==(const Listener&) const = default;

private:
    Interface* m_target = nullptr;
    std::shared_ptr<Lifetime> m_lifetime;
};

/// The listener of one request. A dialog that closes after asking still gets its answer: it is held until then.
template <class Interface>
class AnswerListener {
public:
    AnswerListener() = default;
    AnswerListener(std::nullptr_t) {}
    template <std::derived_from<Interface> Object>
    AnswerListener(Object* object) : m_target(object), m_lifetime(object->lifetime()), m_hold(*object) {}

    template <class Method, class... Args>
    void answer(Method method, const Args&... args) {
        const Hold hold = std::exchange(m_hold, {});
        if (m_lifetime && m_lifetime->valid)
            (m_target->*method)(args...);
    }

private:
    Interface* m_target = nullptr;
    std::shared_ptr<Lifetime> m_lifetime;
    Hold m_hold;
};

/// Listeners that are told in the order of adding; destroyed ones drop out by themselves.
template <class Interface>
class Listeners {
public:
    void add(Listener<Interface> listener) {
        std::erase_if(m_listeners, [](const auto& entry) { return !entry.get(); });
        m_listeners.push_back(std::move(listener));
    }

    void addUnique(Listener<Interface> listener) {
        if (std::ranges::find(m_listeners, listener) == m_listeners.end())
            add(std::move(listener));
    }

    void remove(const Listener<Interface>& listener) {
        if (const auto found = std::ranges::find(m_listeners, listener); found != m_listeners.end())
            m_listeners.erase(found);
    }

    /// Reaches those that are listed when the call begins.
    template <class Method, class... Args>
    void tell(Method method, const Args&... args) const {
        const auto snapshot = m_listeners;
        for (const auto& listener : snapshot) {
            if (Interface* target = listener.get())
                (target->*method)(args...);
        }
    }

private:
    std::vector<Listener<Interface>> m_listeners;
};

} // namespace quorvel
