/*
 * Walks a new player through aiming, a short word of praise and the power control, in that order.
 * update() watches the aim until it enters a narrow window, then snaps it to lockedAngle and holds
 * it there. Each step puts its own aids on the display and takes them off when it ends, so end()
 * has to clear up only after the step it interrupts.
 */
#include "game/match/computer/TutorialBreak.h"

#include "base/Clock.h"
#include "game/hud/InGameHudView.h"
#include "game/match/controller/MatchControls.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/HandScript.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/table/LogicalBall.h"

#include <cmath>

namespace quorvel {

using namespace pool::logic;

namespace {

// Lies 39 degrees short of the window below, so the lock cannot close before the cue has been
// turned.
constexpr float startAngle = 225;
// The window must contain lockedAngle. With 264 to 272 around 268.066, the snap moves the cue by
// little more than 4 degrees at most.
constexpr float lockFrom = 264;
constexpr float lockTo = 272;
constexpr double goodJobSeconds = 1.5;

/// By ball number.
constexpr std::array<std::array<double, 2>, 16> rackSpots{{
    {-63.5, 0},
    {70.71128658411295, -4.240123456799165},
    {92.40481767699917, 8.360001543200829},
    {77.94246361507503, 8.32000154320083},
    {92.40481767699917, -8.363498456799165},
    {92.42481767699918, 16.72675154320083},
    {85.19364064603711, -12.566873456799163},
    {85.1736406460371, -4.200123456799166},
    {77.92246361507503, -0.041748456799167284},
    {85.1736406460371, 12.523376543200829},
    {92.38481767699918, -0.0017484567991681386},
    {92.42481767699918, -16.730248456799163},
    {63.46010955315088, -0.08174845679916544},
    {70.69128658411296, 4.121626543200833},
    {85.1536406460371, 4.161626543200832},
    {77.94246361507503, -8.403498456799165},
}};

// Brings an angle into 0 to 360. Rounding down handles negative ones too: -90 becomes 270, and 628
// becomes 268.
float capDegrees(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

} // namespace

TableUpdate TutorialBreak::rack() {
    std::vector<BallUpdate> balls;
    balls.reserve(rackSpots.size());
    // The size before each insertion is the ball's number, so the order of rackSpots decides which
    // ball lies where.
    for (const auto& [x, y] : rackSpots)
        balls.emplace_back(x, y, LogicalBall::nSTATE_IN_PLAY, static_cast<int>(balls.size()));
    return {EightBallRules::nSTATE_BREAK,
            0,
            0,
            true,
            std::move(balls),
            EightBallRules::nRULESET,
            {EightBallRules::nBALLS_NONE, EightBallRules::nBALLS_NONE}};
}

void TutorialBreak::begin() {
    m_step = Step::Aiming;
    m_scene.cue->setAngles(startAngle, 0);
    m_scene.cue->setStateFTUETutorial();
    m_scene.hand->forceHide();
    showAimingAids(true);
}

void TutorialBreak::update() {
    m_scene.hand->forceHide();
    if (m_step == Step::Aiming) {
        // The cue may have been turned past a full circle or below zero, while the window is given
        // within one circle.
        const float angle = capDegrees(m_scene.cue->getFinalAngle());
        if (angle >= lockFrom && angle <= lockTo)
            lockAim();
        return;
    }
    // Set again each frame, which undoes any turn the player makes after the lock.
    m_scene.cue->setAngles(lockedAngle, 0);
    if (m_step == Step::GoodJob && Clock::time() > m_goodJobEnd) {
        m_step = Step::Power;
        m_scene.hud->EnableGoodJob(false);
        m_scene.powerControl->setActive(true);
        showPowerAids(true);
    }
}

void TutorialBreak::lockAim() {
    // Leaving Aiming makes this run once; the praise then lasts until m_goodJobEnd, when update()
    // hands over to the power step.
    m_step = Step::GoodJob;
    m_goodJobEnd = Clock::time() + goodJobSeconds;
    m_scene.cue->setAngles(lockedAngle, 0);
    m_scene.cue->setStateFTUETutorialLocked();
    MatchControls::resetUserInteracting();
    showAimingAids(false);
    m_scene.hud->EnableGoodJob(true);
}

void TutorialBreak::end() {
    // Over is stored before the old step is handled, so a second call, or one before begin(), does
    // nothing. GameScript::onEnable() counts on this when it calls end() ahead of every new match.
    switch (std::exchange(m_step, Step::Over)) {
    case Step::Aiming:
        return showAimingAids(false);
    case Step::GoodJob:
        return m_scene.hud->EnableGoodJob(false);
    case Step::Power:
        return showPowerAids(false);
    case Step::Over:
        return;
    }
}

void TutorialBreak::showAimingAids(bool shown) const {
    m_scene.hud->EnableAngleHelper(shown);
    m_scene.hud->EnableTextDragFingerToAim(shown);
}

void TutorialBreak::showPowerAids(bool shown) const {
    m_scene.hud->EnableTextDragDownPowerToShoot(shown);
    m_scene.hud->EnablePowerHelper(shown);
}

} // namespace quorvel
