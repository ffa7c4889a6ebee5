#pragma once

#include "base/Tracked.h"

#include <functional>
#include <type_traits>

namespace tindral {

/// One optional callback. A lambda that uses `this` and is stored elsewhere goes through `held` or `guarded`.
template <class... Args>
using Action = std::function<void(Args...)>;

namespace detail {
/// Calls a method of `owner` or a plain callable; either may take no arguments at all.
template <class Owner, class Function, class... Args>
void callOn(Owner* owner, Function& function, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<std::remove_cv_t<Function>>) {
        if constexpr (std::is_invocable_v<Function&, Owner*, Args...>)
            (owner->*function)(std::forward<Args>(args)...);
        else
            (owner->*function)();
    } else if constexpr (std::is_invocable_v<Function&, Args...>) {
        function(std::forward<Args>(args)...);
    } else {
        function();
    }
}
} // namespace detail

/// A callback (method or lambda) that does nothing once `owner` is destroyed. This is the usual choice.
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
    return [owner, function, lifetime = owner->lifetime()](auto&&... args) {
        if (lifetime->alive)
            detail::callOn(owner, function, std::forward<decltype(args)>(args)...);
    };
}

/// A callback that still runs after its component was destroyed, and keeps it in memory for that. Never store one
/// in the component itself or in its children: they would keep each other for ever.
template <class Owner, class Function>
auto held(Owner* owner, Function function) {
    return [owner, function, hold = Hold(*owner)](auto&&... args) {
        if (!hold.isLost())
            detail::callOn(owner, function, std::forward<decltype(args)>(args)...);
    };
}

} // namespace tindral
