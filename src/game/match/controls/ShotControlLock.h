#pragma once

#include "base/Instances.h"

#include <optional>

namespace quorvel {

enum class ShotControl { Cue, Notch, Wheel };

/// Lets only one of the shot controls be dragged at a time.
class ShotControlLock {
public:
    static ShotControlLock& Instance() { return instanceOf<ShotControlLock>(); }

    bool isFree() const { return !m_holder; }
    bool isHeldBy(ShotControl control) const { return m_holder == control; }

    /// False while any drag is in progress.
    bool acquire(ShotControl control) {
        if (!isFree())
            return false;
        m_holder = control;
        return true;
    }

    /// False when that control was not being dragged.
    bool release(ShotControl control) {
        if (!isHeldBy(control))
            return false;
        m_holder.reset();
        return true;
    }

private:
    std::optional<ShotControl> m_holder;
};

} // namespace quorvel
