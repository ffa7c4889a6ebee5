#pragma once

#include "base/Tracked.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>

namespace tindral {

/// Thrown by the use of a `Ref` that points at nothing.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(const char* where) : std::logic_error(std::string("empty reference in ") + where) {}
};

/// A checked pointer that does not own: false once its object is destroyed, and throwing where a pointer would dangle.
///
/// A destroyed scene object can still be used through it until the end of the frame, and for as long after that as a
/// task or a `held` callback belongs to anything that was destroyed with it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_lifetime(object ? object->lifetime() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
        : m_object(other.isUsable() ? other.m_object : nullptr), m_lifetime(m_object ? other.m_lifetime : nullptr) {}

    explicit operator bool() const { return m_lifetime && m_lifetime->alive; }

    /// The object while it is alive, else null.
    T* get() const { return *this ? m_object : nullptr; }

    T* operator->() const {
        if (!isUsable())
            throw EmptyReference(__PRETTY_FUNCTION__);
        return m_object;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the object is destroyed or of another class.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    bool operator==(const Ref& other) const { return m_lifetime == other.m_lifetime; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    bool isUsable() const { return m_lifetime && m_lifetime->valid; }

    T* m_object = nullptr;
    std::shared_ptr<Lifetime> m_lifetime;
};

} // namespace tindral
