#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Toggle;
}

namespace quorvel {

/// A sub-menu of toggles, each with a `NavigationIdWrapper`: the one that is switched on becomes the navigation state.
class ToggleGroupBaseView : public Component {
public:
    /// Selects the toggle that the scene names for the start.
    void ForceSelectionEvent();

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    static void Execute(const Toggle& toggle);

    Ref<SceneObject> m_toggleGroup;
    Ref<Toggle> m_toggleForceSelect;
    bool m_forceSelect = false;
};

} // namespace quorvel
