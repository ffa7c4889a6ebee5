/*
 * Queues balls and lets them roll onto the rail with at least `duration` seconds between entries.
 * Adding a ball and the frame update both go through `admitNextBall`, so the spacing holds either
 * way.
 */
#include "game/hud/rails/BottomRailView.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(BottomRailView);

void BottomRailView::bind(Binder& scene) {
    BallRail::bind(scene);
    scene.field("spawnTransform", spawnTransform);
    scene.field("speed", speed);
    scene.field("duration", duration);
}

void BottomRailView::AddBallToRail(int ballValue) {
    Show();
    m_waiting.push_back(ballValue);
    admitNextBall();
}

void BottomRailView::Clear() {
    m_waiting.clear();
    // Lets the first ball after a clear enter without waiting.
    m_nextEntryTime = 0;
    clearBalls();
}

void BottomRailView::onUpdate() {
    admitNextBall();
}

void BottomRailView::admitNextBall() {
    if (m_waiting.empty() || Clock::time() < m_nextEntryTime)
        return;
    m_nextEntryTime = Clock::time() + duration;
    rollBallIn(m_waiting.front(), spawnTransform->localPosition(), speed);
    m_waiting.pop_front();
}

} // namespace quorvel
