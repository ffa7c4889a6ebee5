#pragma once

#include "base/Action.h"

namespace tindral {

/// Resumes waiting coroutines and runs the main-thread queue; the frame loop drives it.
class Scheduler {
public:
    /// Queues `action` for the next frame. May be called from any thread.
    static void post(Action<> action);

    static void update();
    static void endFrame();

    /// Whole frames at 60 a second for code that has no scenes, such as the tests of a model.
    static void stepFrames(int count);
    static void stepSeconds(double seconds);

    /// Drops all that waits.
    static void clear();
};

} // namespace tindral
