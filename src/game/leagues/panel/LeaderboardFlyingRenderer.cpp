/*
 * Runs the flight of the player's row as a chain of animation and tween. StartExpand fires
 * "intro", whose animation event calls StartMove; Fly then waits, starts the tween to EndPosition,
 * and OnTweenDone closes with "done" and MoveFinished.
 */
#include "game/leagues/panel/LeaderboardFlyingRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "game/ui/tweens/PositionTweener.h"

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(LeaderboardFlyingRenderer);

void LeaderboardFlyingRenderer::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.field("m_outsideFlyer", m_outsideFlyer);
    scene.handler("StartMove", &LeaderboardFlyingRenderer::StartMove);
    scene.handler("onAnimationDone", &LeaderboardFlyingRenderer::onAnimationDone);
}

void LeaderboardFlyingRenderer::onStart() {
    m_animator->setTrigger("default");
}

void LeaderboardFlyingRenderer::StartExpand(float seconds) {
    offsetTime = seconds;
    m_animator->setTrigger("intro");
}

void LeaderboardFlyingRenderer::CapToPosition(Vec2 position) {
    m_outsideFlyer->CapToPosition(position);
    m_flyingRendererLastPos = position;
    m_isFirstPass = false;
}

void LeaderboardFlyingRenderer::Cancel() {
    m_flight.cancel();
    // The listener goes first, so that stopping the tween cannot reach OnTweenDone and report a
    // finished move.
    m_outsideFlyer->TweenDone.remove(this, &LeaderboardFlyingRenderer::OnTweenDone);
    m_outsideFlyer->CapToPosition(m_outsideFlyer->object()->worldPosition());
    m_animator->setTrigger("default");
}

void LeaderboardFlyingRenderer::StartMove() {
    m_flight.cancel();
    m_flight = Fly();
}

Task LeaderboardFlyingRenderer::Fly() {
    StartedToMove();
    const Ref<SceneObject> flyer = m_outsideFlyer->object();
    // Only a first flight without an earlier CapToPosition starts from where the scene put the
    // flyer; later ones start from the last stored position.
    if (std::exchange(m_isFirstPass, false))
        m_flyingRendererLastPos = flyer->worldPosition();
    m_outsideFlyer->CapToPosition(m_flyingRendererLastPos);

    // Waits for the first 30 percent of the flight time while the row lifts: 2 seconds give 600
    // ms. EndPosition is read after this wait, so it may still be set during it.
    co_await delay(std::floor(offsetTime * 0.3 * 1000));
    m_outsideFlyer->TweenDone.add(this, &LeaderboardFlyingRenderer::OnTweenDone);
    m_outsideFlyer->duration = offsetTime;
    m_outsideFlyer->StartTween(EndPosition);
}

void LeaderboardFlyingRenderer::OnTweenDone() {
    m_outsideFlyer->TweenDone.remove(this, &LeaderboardFlyingRenderer::OnTweenDone);
    m_flyingRendererLastPos = m_outsideFlyer->object()->worldPosition();
    m_animator->setTrigger("done");
    MoveFinished();
}

} // namespace quorvel
