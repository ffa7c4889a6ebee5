#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Rolls the small ball that it sits on along a rail, without slipping, so that it comes to rest upright.
class RollBallToPosition : public Component {
public:
    /// Local positions, and canvas units a second.
    void StartRoll(Vec2 origin, Vec2 target, float speed);

protected:
    void onUpdate() override;

private:
    void moveTo(Vec2 position);

    Vec2 m_position;
    Vec2 m_target;
    float m_speed = 0;
};

} // namespace quorvel
