/*
 * Draws a flat ball from tinted images and a number, and rolls it in a straight line to
 * `TargetLocation`. The caller sets the target before `StartRotate`, which fixes the direction of
 * spin; `onUpdate` then moves and turns the ball until it arrives.
 */
#include "game/hud/rails/BallView.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvel {
namespace {
constexpr float degreesPerUnit = 3;
}

REGISTER_COMPONENT(BallView);

void BallView::bind(Binder& scene) {
    scene.field("m_backgroundImage", m_backgroundImage);
    scene.field("m_stripeImage", m_stripeImage);
    scene.field("m_numberDisplay", m_numberDisplay);
    scene.field("m_container", m_container);
    scene.field("speed", speed);
}

void BallView::SetBallValue(int value) {
    m_ballValue = value;
    m_numberDisplay->setText(std::to_string(value));
}

void BallView::SetBallColor(Color color) const {
    m_backgroundImage->setColor(color);
}

void BallView::SetStripeColor(Color color) const {
    m_stripeImage->setColor(color);
}

void BallView::SetSolid(bool solid) const {
    m_stripeImage->setActive(!solid);
}

void BallView::StartRotate() {
    m_container->setRotation(-180);
    // Chosen once per roll: a ball moving left turns by positive angles, any other by negative
    // ones.
    m_direction = object()->localPosition().x > TargetLocation.x ? 1 : -1;
    m_rolling = true;
}

void BallView::onUpdate() {
    if (!m_rolling)
        return;
    const float step = speed * Clock::deltaTime();
    const Vec2 position = moveTowards(object()->localPosition(), TargetLocation, step);
    object()->setLocalPosition(position);
    // The turn follows the distance of the step: 10 units give 30 degrees.
    m_container->setRotation(m_container->rotation() + degreesPerUnit * step * m_direction);
    if (position == TargetLocation) {
        // Cleared before the event, so a handler can start another roll.
        m_rolling = false;
        Arrived(this);
    }
}

} // namespace quorvel
