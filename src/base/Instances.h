#pragma once

#include "base/Tracked.h"

namespace tindral {

namespace detail {
template <class T>
inline T* instanceSlot = nullptr;
void atInstanceReset(void (*release)());
} // namespace detail

/// The one `T` of this run, made at first use (its constructor is public and must not ask for the instance itself).
template <class T>
T& instanceOf() {
    if (!detail::instanceSlot<T>) {
        detail::instanceSlot<T> = new T();
        detail::atInstanceReset([] {
            delete detail::instanceSlot<T>;
            detail::instanceSlot<T> = nullptr;
        });
    }
    return *detail::instanceSlot<T>;
}

/// The one `T` if something has asked for it, else null.
template <class T>
T* existingInstanceOf() {
    return detail::instanceSlot<T>;
}

/// Cancels all tasks and deletes every instance, the youngest first: the end of a run or of a test.
void resetInstances();

} // namespace tindral
