#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// A flat ball of any colour and number that can roll to a place: `FlatBall` in QML.
class BallView : public Component {
public:
    int BallValue() const { return m_ballValue; }
    void SetBallValue(int value);
    void SetBallColor(Color color) const;
    void SetStripeColor(Color color) const;
    void SetSolid(bool solid) const;

    /// Rolls to `TargetLocation`, a local position.
    void StartRotate();
    void StopRotate() { m_rolling = false; }

    Vec2 TargetLocation;
    Event<Ref<BallView>> Arrived;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<Image> m_backgroundImage;
    Ref<Image> m_stripeImage;
    Ref<Text> m_numberDisplay;
    /// The part that turns.
    Ref<SceneObject> m_container;
    float speed = 160;

    int m_ballValue = 0;
    bool m_rolling = false;
    float m_direction = 1;
};

} // namespace quorvel
