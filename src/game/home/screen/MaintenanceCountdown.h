#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
}

namespace quorvel {

/// Counts down the last quarter of an hour before announced maintenance.
class MaintenanceCountdown : public Component {
protected:
    void bind(Binder& scene) override;
    void onEnable() override { startRoutine(tick()); }

private:
    Routine tick();
    void CalculateMillisToMaintenance();

    Ref<SceneObject> m_timerHolder;
    Ref<Text> m_timerText;
};

} // namespace quorvel
