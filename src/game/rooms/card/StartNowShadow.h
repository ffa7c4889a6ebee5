#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct vOLocationData;

/// Turns a room's cue case into a shadow while it waits for its start, and shows the gems that would start it now.
class StartNowShadow : public Component {
public:
    void StartReveal();
    void HideReveal();

    std::shared_ptr<vOLocationData> LocationData;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override { UpdateTime(); }

private:
    void setShadowed(bool shadowed);
    void UpdateTime();

    Ref<Image> m_lootCase;
    Ref<SceneObject> m_lootCover;
    Ref<SceneObject> m_lootGlow;
    Ref<SceneObject> m_progressBar;
    Ref<Text> m_revealNowInfo;
    bool m_canComputeTime = false;
};

} // namespace quorvel
