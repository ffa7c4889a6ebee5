#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// One star of a cue's rank: an empty slot, with a lit part over it.
class StarCueView : public Component {
public:
    void StarActivate(bool enableStar);
    void StarDeactivate() { setActive(false); }
    void StarEnable() const { m_live->setActive(true); }
    void StarDisable() const { m_live->setActive(false); }

    bool IsActivated() const { return object()->isActiveSelf(); }
    bool IsEnabled() const { return m_live->isActiveSelf(); }

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_live;
};

} // namespace quorvel
