/*
 * Moves a ball towards its target each frame and derives its angle from the distance still to go.
 * `moveTo` keeps position, angle and enabled state in step.
 */
#include "game/hud/rails/RollBallToPosition.h"

#include "base/Clock.h"
#include "game/match/table/MiniVisualPoolBall.h"

namespace quorvel {

void RollBallToPosition::StartRoll(Vec2 origin, Vec2 target, float speed) {
    m_target = target;
    m_speed = speed;
    moveTo(origin);
}

void RollBallToPosition::onUpdate() {
    moveTo(moveTowards(m_position, m_target, m_speed * Clock::deltaTime()));
}

void RollBallToPosition::moveTo(Vec2 position) {
    constexpr float upright = std::numbers::pi_v<float>;
    const float radius = object()->width() / 2;
    const auto ball = component<MiniVisualPoolBall>();

    m_position = position;
    ball->setPosition(position);
    // At the target the offset is zero, which leaves the ball upright.
    ball->setZRotation(upright + (m_target.x - position.x) / radius);
    // Stops the updates on arrival; a new `StartRoll` enables them again.
    setEnabled(position != m_target);
}

} // namespace quorvel
