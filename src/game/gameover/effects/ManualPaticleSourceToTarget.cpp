#include "game/gameover/effects/ManualPaticleSourceToTarget.h"

#include "engine/scene/Binder.h"
#include "game/gameover/effects/ParticleTravel.h"

#include <algorithm>

namespace quorvel {
namespace {

/// An arc swings in a twelfth of its duration.
constexpr float arcSpeed = 12;

} // namespace

REGISTER_COMPONENT(ManualPaticleSourceToTarget);

void ManualPaticleSourceToTarget::bind(Binder& scene) {
    scene.field("m_particle", m_particle);
    scene.field("m_particleCount", m_particleCount);
    scene.field("m_source", m_source);
    scene.field("m_targetPlayer", m_targetPlayer);
    scene.field("m_targetOpponent", m_targetOpponent);
}

void ManualPaticleSourceToTarget::Initialize() {
    if (std::exchange(m_didInitialized, true))
        return;
    for (int index = 0; index < m_particleCount; ++index) {
        const auto particle = m_particle.instantiate<ParticleTravel>(object());
        particle->setActive(false);
        particles.push_back(particle);
    }
}

void ManualPaticleSourceToTarget::Show(bool didWin, float duration, int delay, bool reverse) {
    Initialize();
    m_playerWin = didWin;
    m_isReversed = reverse;
    m_sourceLocation = m_source->worldPosition();
    const Ref<SceneObject>& target = didWin ? m_targetPlayer : m_targetOpponent;
    // The own player sits on the left: each arc then swings over the top, away from the middle of the screen.
    m_mainDirection = didWin ? Vec2{-1, 0} : Vec2{1, 0};
    m_currentTargetLocation = target->worldPosition();

    for (const auto& particle : particles) {
        ParticleTravel::InnerParticle step;
        step.Type = ParticleTravel::TweenType::slerp;
        step.SourcePosition = reverse ? m_currentTargetLocation : m_sourceLocation;
        step.TargetPosition = reverse ? m_sourceLocation : m_currentTargetLocation;
        step.AngleDirection = m_mainDirection;
        step.Duration = duration;
        step.Speed = arcSpeed;
        particle->Append(step);
        particle->DoneAnimation.add(this, &ManualPaticleSourceToTarget::OnDoneAnimation);
    }
    m_launch = launch(delay);
}

// The gaps grow by `delay` each time, so the stream thins out towards its end.
Task ManualPaticleSourceToTarget::launch(int delay) {
    const auto pool = particles;
    double wait = 0;
    for (const auto& particle : pool) {
        if (wait > 0)
            co_await tindral::delay(wait);
        if (particle)
            particle->StartSequence();
        wait += delay;
    }
}

void ManualPaticleSourceToTarget::OnDoneAnimation(ParticleTravel* particle) {
    particle->DoneAnimation.remove(this, &ManualPaticleSourceToTarget::OnDoneAnimation);
    particle->setActive(false);
    AnimationSngleUnitDone(m_playerWin);
    const auto found = std::ranges::find(particles, Ref<ParticleTravel>(particle));
    if (found - particles.begin() >= std::ssize(particles) - 1)
        AnimationDone();
}

void ManualPaticleSourceToTarget::Reset() {
    // A coin still to start would otherwise take the steps of the next flight early.
    m_launch.cancel();
    for (const auto& particle : particles) {
        particle->ParticleStop();
        particle->DoneAnimation.remove(this, &ManualPaticleSourceToTarget::OnDoneAnimation);
    }
    m_playerWin = m_isReversed = false;
    m_currentTargetLocation = m_mainDirection = m_sourceLocation = {};
}

} // namespace quorvel
