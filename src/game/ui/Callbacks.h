#pragma once

#include "base/Action.h"
#include "base/Event.h"

namespace quorvel {

/// Adds a callback that the caller may have left out.
inline void addIfGiven(Event<>& event, const Action<>& callback) {
    if (callback)
        event.add(callback);
}

/// Makes it the only one, unless the caller left it out.
inline void replaceIfGiven(Event<>& event, const Action<>& callback) {
    if (callback) {
        event.clear();
        event.add(callback);
    }
}

} // namespace quorvel
