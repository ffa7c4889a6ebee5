#pragma once

#include "base/Task.h"

namespace quorvel {

/// Runs routines for objects that are not part of a scene; no scene change or deactivation stops them.
struct CoroutineRunner {
    static Task Start(Routine routine) {
        routine.start();
        return routine.handle();
    }

    static void Stop(const Task& handle) { handle.cancel(); }
};

} // namespace quorvel
