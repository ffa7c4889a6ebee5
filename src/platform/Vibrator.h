#pragma once

#include "base/Event.h"

namespace tindral {

/// The device's vibration motor. A back end that has one subscribes to `requested`; a desktop has none.
struct Vibrator {
    static void vibrate() { requested(); }

    static inline Event<> requested;
};

} // namespace tindral
