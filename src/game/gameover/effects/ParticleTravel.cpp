/*
 * Moves one scene object through a queue of steps, a little in each frame. StartSequence takes the
 * first step and sets the running flag; onUpdate then advances that step by the straight or the
 * arc formula until endStep either waits for the next one or raises DoneAnimation. Steps therefore
 * have to be appended before the start.
 */
#include "game/gameover/effects/ParticleTravel.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {
namespace {

float smoothStep(float value) {
    const float t = std::clamp(value, 0.0F, 1.0F);
    return std::clamp(3 * t * t - 2 * t * t * t, 0.0F, 1.0F);
}

/// Turns `from` towards `to` the short way round, its length going linearly between theirs.
Vec2 slerp(Vec2 from, Vec2 to, float t) {
    const float start = std::atan2(from.y, from.x);
    float turn = std::atan2(to.y, to.x) - start;
    constexpr float pi = std::numbers::pi_v<float>;
    // The difference of two atan2 results can exceed half a turn, and one correction brings it
    // back. From 170 to -170 degrees it is -340, which becomes a turn of 20.
    if (turn > pi)
        turn -= 2 * pi;
    if (turn < -pi)
        turn += 2 * pi;
    const float angle = start + turn * t;
    const float length = from.length() + (to.length() - from.length()) * t;
    return Vec2{std::cos(angle), std::sin(angle)} * length;
}

/// An arc ends a little after its swing, so that the landing shows.
constexpr float arcEnd = 0.09F;

} // namespace

REGISTER_COMPONENT(ParticleTravel);

void ParticleTravel::StartSequence() {
    if (sequence.empty())
        return;
    // The object is placed at the step's source before it becomes active, so it does not show at
    // its old position.
    takeNextStep();
    setActive(true);
    m_sequenceStart = true;
}

// Cancelling the wait keeps a late callback from unlocking a step of the next flight.
// DoneAnimation is not raised.
void ParticleTravel::ParticleStop() {
    sequence.clear();
    current_sequence = {};
    m_wait.cancel();
    m_sequenceStart = m_isCapped = m_unlockDelay = false;
    setActive(false);
}

void ParticleTravel::takeNextStep() {
    current_sequence = sequence.front();
    sequence.pop_front();
    current_sequence.StartTime = Clock::time();
    current_sequence.ElapsedTime = 0;
    object()->setWorldPosition(current_sequence.SourcePosition);
}

void ParticleTravel::onUpdate() {
    if (!m_sequenceStart)
        return;
    // A finished step is waiting for its delay. The timer just sets a flag; the next step is taken
    // here and begins to move in the following update.
    if (m_isCapped) {
        if (m_unlockDelay) {
            takeNextStep();
            m_isCapped = m_unlockDelay = false;
        }
        return;
    }
    if (current_sequence.Type == TweenType::linear)
        moveStraight();
    else
        moveOnArc();
}

void ParticleTravel::moveStraight() {
    InnerParticle& step = current_sequence;
    step.ElapsedTime += Clock::deltaTime();
    const float share = step.Duration > 0 ? std::clamp(step.ElapsedTime / step.Duration, 0.0F, 1.0F) : 1.0F;
    object()->setWorldPosition(step.SourcePosition + (step.TargetPosition - step.SourcePosition) * smoothStep(share));
    object()->setScale(step.SourceScale + (step.TargetScale - step.SourceScale) * smoothStep(share));
    if (step.ElapsedTime >= step.Duration)
        endStep();
}

void ParticleTravel::moveOnArc() {
    InnerParticle& step = current_sequence;
    // The centre lies off the midpoint, against AngleDirection, so the path bulges towards
    // AngleDirection. From (0,0) to (10,0) with (0,5) the centre is (5,-5), and the arc passes
    // through about (5,2.07).
    step.centerPoint = (step.SourcePosition + step.TargetPosition) / 2 - step.AngleDirection;
    step.startRelCenter = step.SourcePosition - step.centerPoint;
    step.endRelCenter = step.TargetPosition - step.centerPoint;
    const auto elapsed = static_cast<float>(Clock::time() - step.StartTime);
    const float share = step.Duration > 0 ? std::clamp(elapsed / step.Duration, 0.0F, 1.0F) : 1.0F;
    const float eased = smoothStep(share * step.Speed);
    object()->setWorldPosition(slerp(step.startRelCenter, step.endRelCenter, eased) + step.centerPoint);
    object()->setScale(step.SourceScale + (step.TargetScale - step.SourceScale) * smoothStep(share * step.Speed));
    // The swing is complete at a share of 1 / Speed. With a Speed of 20 that is 0.05, and the step
    // ends at 0.09.
    if (share >= arcEnd)
        endStep();
}

void ParticleTravel::endStep() {
    object()->setWorldPosition(current_sequence.TargetPosition);
    if (!sequence.empty()) {
        m_isCapped = true;
        m_wait = after(this, current_sequence.DelayToNextSequence, [this] { m_unlockDelay = true; });
        return;
    }
    // Cleared before the event, so a listener sees IsRunning as false and can start a new sequence
    // from its handler.
    m_sequenceStart = false;
    DoneAnimation(this);
}

} // namespace quorvel
