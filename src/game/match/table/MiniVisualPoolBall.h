#pragma once

#include "engine/ui/Image.h"

namespace quorvel {

/// The small ball of the HUD's rails: the template "MiniPoolBall", whose root is also its image.
class MiniVisualPoolBall : public Component {
public:
    /// A new ball under `parent`, with its number upright.
    static Ref<MiniVisualPoolBall> create(const Ref<SceneObject>& parent, int ballNumber, float diameter);

    void init(const Ref<SceneObject>& parent, int ballNumber, float diameter);
    void cleanup() const { object()->destroy(); }

    /// In radians; the number is upright at pi.
    void setZRotation(float radians);
    void setPosition(Vec2 local) const { object()->setLocalPosition(local); }
    /// Writes the shader's inputs.
    void updatePosition() const;
    void updateTexture(int ballNumber) const;
    void setIsRaycastTarget(bool hit) const { object()->setHitTarget(hit); }

    Ref<Image> m_cBallImage;

protected:
    void bind(Binder& scene) override;

private:
    float m_zRotation = 0;
};

} // namespace quorvel
