#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOCueCardData.h"

namespace quorvel {

/// The large star that flies on an arc onto the next rank star of a card, growing as it nears it.
///
/// Positions are world units: the arc's centre lies one unit to the right of the midpoint, and the star has landed
/// within 0.01 units of its target.
class RankUpStarTransition : public Component {
public:
    static constexpr float landingDistance = 0.01F;
    static constexpr float targetScale = 25;

    /// Starts the flight onto `TargetSmallStar`.
    void Show();
    bool IsMoving() const { return starIsMoving; }

    std::shared_ptr<vOCueCardData> CueDataToUpgrade;
    Ref<SceneObject> TargetSmallStar;
    Event<> StarLanded;

    float speed = 0.35F;
    float duration = 1.5F;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void startMove();
    void move();

    Ref<SceneObject> largeStarObject;
    Ref<SceneObject> largeStarObjectCover;
    Ref<SceneObject> transferPoint;

    Ref<SceneObject> selectedTarget;
    Vec2 m_transferPosition{};
    Vec2 m_sourcePosition{};
    Vec2 m_targetPosition{};
    Vec2 m_sourceScale{1, 1};
    double startTime = 0;
    bool starIsMoving = false;
    float previousNormalizedDistance = 0;
};

} // namespace quorvel
