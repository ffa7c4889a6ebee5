#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class ToggleGroup;
} // namespace tindral

namespace quorvel {

/// Takes the selection back to its own group's toggle when a toggle of another group gets it.
class PreventDeselection : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<ToggleGroup> currentGroup;
    Ref<SceneObject> sel;
};

} // namespace quorvel
