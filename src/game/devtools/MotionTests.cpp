/*
 * Runs three small motion tests: balls placed in a row, an object led along two arcs, and a star
 * sent to a target. SlerpTest remembers where its object stands at the start, then moves it a step
 * per frame in Arch3, first to m_pointA, from there to m_pointB, and stops. m_mode tells which arc
 * is running and m_elapsed how far along it is.
 */
#include "game/devtools/MotionTests.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/cues/rankup/RankUpStarTransition.h"
#include "game/match/table/MiniVisualPoolBall.h"

#include <cmath>
#include <numbers>

namespace quorvel {

REGISTER_COMPONENT(SlerpTest);
REGISTER_COMPONENT(TestMoveStar);

namespace velmisktestscene {

REGISTER_COMPONENT(VelmiskTestSceneScript);

void VelmiskTestSceneScript::bind(Binder& scene) {
    scene.field("m_cBallRoot1", m_cBallRoot1);
    scene.field("m_cBallRoot2", m_cBallRoot2);
    scene.field("m_cBallRoot3", m_cBallRoot3);
}

void VelmiskTestSceneScript::onEnable() {
    // Earlier balls stay: each enabling adds three.
    m_cBall1 = MiniVisualPoolBall::create(m_cBallRoot1, 1, 50);
    m_cBall1->setPosition({0, 0});
    m_cBall2 = MiniVisualPoolBall::create(m_cBallRoot2, 2, 40);
    m_cBall2->setPosition({110, 0});
    m_cBall3 = MiniVisualPoolBall::create(m_cBallRoot3, 3, 30);
    m_cBall3->setPosition({200, 0});
}

void VelmiskTestSceneScript::onUpdate() {
    // The angle comes from the clock's running time and isn't summed per frame, so it can't drift:
    // 0.4 pi a second closes a turn after 5 s.
    if (m_cBall2)
        m_cBall2->setZRotation(static_cast<float>(tindral::Clock::time() * std::numbers::pi * 0.4));
}

} // namespace velmisktestscene

Vec2 SlerpTest::arcPoint(Vec2 from, Vec2 to, Vec2 centre, float t) {
    const Vec2 a = from - centre;
    const Vec2 b = to - centre;
    const float startAngle = std::atan2(a.y, a.x);
    float turn = std::atan2(b.y, b.x) - startAngle;
    // Brings the turn into half a circle either way, so that the object takes the shorter side:
    // from 170 to -170 degrees the raw difference of -340 becomes 20.
    if (turn > std::numbers::pi_v<float>)
        turn -= 2 * std::numbers::pi_v<float>;
    if (turn < -std::numbers::pi_v<float>)
        turn += 2 * std::numbers::pi_v<float>;
    // The radius is blended too, so both ends are met even when they lie at different distances
    // from the centre.
    const float radius = std::hypot(a.x, a.y) + (std::hypot(b.x, b.y) - std::hypot(a.x, a.y)) * t;
    const float angle = startAngle + turn * t;
    return centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)};
}

void SlerpTest::bind(Binder& scene) {
    scene.field("m_toMove", m_toMove);
    scene.field("m_pointA", m_pointA);
    scene.field("m_pointB", m_pointB);
    scene.field("duration", duration);
}

void SlerpTest::onStart() {
    m_source = m_toMove->localPosition();
    m_moving = true;
    m_mode = 0;
}

void SlerpTest::onUpdate() {
    if (m_moving)
        Arch3();
}

void SlerpTest::Arch3() {
    const Vec2 target = (m_mode == 0 ? m_pointA : m_pointB)->localPosition();
    if (m_elapsed < duration) {
        m_elapsed += tindral::Clock::deltaTime();
        const float t = std::min(m_elapsed / duration, 1.0F);
        // Below the line to A, above it on to B.
        const Vec2 centre = (m_source + target) * 0.5F + Vec2{0, m_mode == 0 ? -2.0F : 2.0F};
        m_toMove->setLocalPosition(arcPoint(m_source, target, centre, t));
        return;
    }
    // Reached one frame after t came to 1, or at once for a duration of 0. The elapsed time goes
    // back to 0 so that the second arc gets its full length.
    m_toMove->setLocalPosition(target);
    m_elapsed = 0;
    if (m_mode == 0) {
        m_mode = 1;
        m_source = target;
    } else {
        m_moving = false;
    }
}

void TestMoveStar::bind(Binder& scene) {
    scene.field("starTransition", starTransition);
    scene.field("m_smallStar", m_smallStar);
}

void TestMoveStar::onStart() {
    starTransition->TargetSmallStar = m_smallStar;
    starTransition->object()->setActive(true);
    starTransition->Show();
}

} // namespace quorvel
