#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Makes the first manager of its class the one of the whole run. A later one is destroyed, and gets false.
template <class Manager>
bool becomeLastingInstance(Manager& manager) {
    Ref<Manager>& instance = sceneInstance<Manager>();
    if (instance) {
        manager.object()->destroy();
        return false;
    }
    instance = &manager;
    manager.object()->keepAcrossScenes();
    return true;
}

} // namespace quorvel
