#include "base/Random.h"
#include "engine/scene/Binder.h"

namespace quorvel {

/// Jerks a strip of faces behind the empty portrait while the search runs.
class AvatarRollScript : public Component {
protected:
    void bind(Binder& scene) override { scene.field("m_cImage", m_cImage); }

    void onUpdate() override {
        if (m_nFrameCounter++ % framesPerJump == 0)
            m_cImage->setLocalPosition({0, (Random::shared().value() - 0.5F) * travel});
    }

private:
    static constexpr unsigned framesPerJump = 4;
    static constexpr float travel = 1024;

    Ref<SceneObject> m_cImage;
    unsigned m_nFrameCounter = 0;
};

REGISTER_COMPONENT(AvatarRollScript);

} // namespace quorvel
