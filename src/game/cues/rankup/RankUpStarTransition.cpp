/*
 * Flies a star along an arc to a target object and swaps it for a cover object on landing. The
 * caller sets TargetSmallStar before Show; onUpdate then moves the star while starIsMoving is set,
 * and StarLanded ends the flight. The position follows the clock, the size follows how near the
 * star has come.
 */
#include "game/cues/rankup/RankUpStarTransition.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/cues/rankup/StarArc.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

REGISTER_COMPONENT(RankUpStarTransition);

using star_arc::length;
using star_arc::slerp;
using star_arc::smooth;

void RankUpStarTransition::bind(Binder& scene) {
    scene.field("largeStarObject", largeStarObject);
    scene.field("largeStarObjectCover", largeStarObjectCover);
    scene.field("transferPoint", transferPoint);
}

void RankUpStarTransition::Show() {
    setActive(true);
    m_transferPosition = transferPoint->worldPosition();
    startTime = 0;
    speed = 0.92F;
    startMove();
}

// The target is copied here, so a change to TargetSmallStar in mid-flight waits for the next Show.
// Without a target no flight starts and StarLanded is not raised.
void RankUpStarTransition::startMove() {
    selectedTarget = TargetSmallStar;
    if (!selectedTarget)
        return;
    selectedTarget->setScale(1);
    largeStarObject->setActive(true);
    largeStarObjectCover->setActive(false);
    m_sourceScale = largeStarObject->scale();
    m_sourcePosition = largeStarObject->worldPosition();
    m_targetPosition = selectedTarget->worldPosition();
    startTime = Clock::time();
    previousNormalizedDistance = 0;
    starIsMoving = true;
}

void RankUpStarTransition::onUpdate() {
    if (starIsMoving)
        move();
}

void RankUpStarTransition::move() {
    if (!selectedTarget) {
        starIsMoving = false;
        return;
    }
    // Read anew each frame, so the star still ends on its target if the card moves.
    m_targetPosition = selectedTarget->worldPosition();
    // From (0, 0) to (0, 4) the centre is (1, 2) and both radii are about 2.24; the shorter way
    // round passes (-1.24, 2), so the star swings out to the left.
    const Vec2 centre = (m_sourcePosition + m_targetPosition) * 0.5F + Vec2{1, 0};
    const Vec2 start = m_sourcePosition - centre;
    const Vec2 end = m_targetPosition - centre;

    const auto fraction = static_cast<float>((Clock::time() - startTime) / duration) * speed;
    const float t = std::clamp(fraction * speed, 0.0F, 1.0F);
    const Vec2 position = slerp(start, end, smooth(t)) + centre;
    largeStarObject->setWorldPosition(position);

    const float distance = length(m_targetPosition - position);
    const float span = length(m_sourcePosition - m_targetPosition);
    const float closeness = span > 0 ? 1 - std::clamp(distance / span, 0.0F, 1.0F) : 1;
    // The first reading only sets the mark. After that the size changes only on a new best
    // closeness, so the star never shrinks back on the way.
    if (previousNormalizedDistance == 0) {
        previousNormalizedDistance = closeness;
    } else if (closeness > previousNormalizedDistance) {
        previousNormalizedDistance = closeness;
        const float s = smooth(std::clamp(closeness, 0.0F, 1.0F));
        largeStarObject->setScale(m_sourceScale + (Vec2{targetScale, targetScale} - m_sourceScale) * s);
    }

    if (distance <= landingDistance) {
        // The flag falls and the objects are swapped before StarLanded, so a listener may start
        // the next flight at once.
        starIsMoving = false;
        largeStarObject->setWorldPosition(m_targetPosition);
        largeStarObjectCover->setWorldPosition(m_targetPosition);
        largeStarObjectCover->setActive(true);
        largeStarObject->setActive(false);
        QuorvelLogger::Log("Distance to m_targetPos: {}", distance);
        StarLanded();
    }
}

} // namespace quorvel
