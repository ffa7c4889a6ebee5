/*
 * Fills a row of places with small balls in the order they are added. The length of
 * `m_baggedBalls` decides which place is next, so the list and the balls in the container must
 * grow and be cleared together. `addBall` does the shared work, and its callers either set the
 * ball down or roll it in.
 */
#include "game/hud/rails/BallRail.h"

#include "engine/scene/Binder.h"
#include "game/hud/rails/RollBallToPosition.h"
#include "game/match/table/MiniVisualPoolBall.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

void BallRail::bind(Binder& scene) {
    scene.field("m_spawnPoints", m_spawnPoints);
    scene.field("m_ballContainer", m_ballContainer);
    scene.field("m_ballShare", m_ballShare);
}

Ref<MiniVisualPoolBall> BallRail::addBall(int ballValue) {
    if (std::ssize(m_baggedBalls) >= placeCount()) {
        QuorvelLogger::LogWarning("Not enough spawn points for visualBalls.");
        return nullptr;
    }
    // Must come before `lastTakenPlace` is used, here and in the callers: with two balls listed,
    // the third makes it return index 2.
    m_baggedBalls.push_back(ballValue);
    return MiniVisualPoolBall::create(m_ballContainer, ballValue, lastTakenPlace()->width() * m_ballShare);
}

void BallRail::placeBall(int ballValue) {
    if (const auto ball = addBall(ballValue))
        ball->setPosition(lastTakenPlace()->localPosition());
}

void BallRail::rollBallIn(int ballValue, Vec2 entrance, float speed) {
    if (const auto ball = addBall(ballValue))
        ball->object()->addComponent<RollBallToPosition>()->StartRoll(entrance, lastTakenPlace()->localPosition(),
                                                                      speed);
}

void BallRail::clearBalls() {
    m_baggedBalls.clear();
    m_ballContainer->destroyChildren();
}

} // namespace quorvel
