/*
 * Turns what the simulation reports about a shot into sounds and HUD changes. beginShot must store
 * the power and the cue before the shot's events come in: consumeEvent takes the power for the
 * cue's sound, and ballEnteredPocket takes the cue for the pocket effect. While the groups are
 * open, pocketed balls go to the bottom rail one by one; afterwards updatePocketedBalls fills the
 * two players' rails anew from the table.
 */
#include "game/match/shot/ShotFeedback.h"

#include "base/Log.h"
#include "game/hud/InGameHudView.h"
#include "game/match/effects/GameAudioLib.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/rules/HalbrinRules.h"
#include "simulation/table/Table.h"

#include <cmath>

namespace quorvel {

using namespace pool::logic;

namespace {

/// The force that a fully pulled notch sounds like.
constexpr double vPOWER_SCALE = 600;
// Two balls reach full volume at about two thirds of full force, where atan(0.667) * 1.7 is 1;
// harder hits are capped there.
constexpr double ballOnBallGain = 1.7;
constexpr float cushionGain = 0.5F;
/// The root of the speed at which a ball drops loudest.
constexpr double loudestDrop = 20;
constexpr int eightBall = 8;

// Clamping also keeps a negative force from reaching the square root in scaleForceForSounds.
double shareOfFullForce(double force) {
    return std::clamp(force / PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER, 0.0, 1.0);
}

// One player without a group is enough. Under other rules both groups are empty optionals, which
// equal no number, so the table does not count as open.
bool isTableOpen(const Rules_i& rules) {
    return ballGroupOf(rules, 0) == EightBallRules::nBALLS_NONE || ballGroupOf(rules, 1) == EightBallRules::nBALLS_NONE;
}

// An empty group matches no ball, so the list is then empty. The numbers keep the order of the
// table's balls.
std::vector<int> ballsLeft(const Rules_i& rules, int playerIndex) {
    std::vector<int> numbers;
    const std::optional<int> group = ballGroupOf(rules, playerIndex);
    for (const LogicalBall& ball : rules.getTable().getBalls())
        if (ball.getNumber() != 0 && ball.isInPlay() && ball.getClassification() == group)
            numbers.push_back(ball.getNumber());
    return numbers;
}

} // namespace

std::optional<int> ballGroupOf(const Rules_i& rules, int playerIndex) {
    if (!dynamic_cast<const EightBallRules*>(&rules))
        return std::nullopt;
    return rules.getBallSets().at(playerIndex);
}

// The root lifts quiet hits: a quarter of full force gives half the volume.
float ShotFeedback::scaleForceForSounds(double force) {
    return static_cast<float>(std::sqrt(shareOfFullForce(force)));
}

// Half of full force gives atan(0.5) * 1.7, which is about 0.79.
float ShotFeedback::scaleBallOnBallForceForSounds(double force) {
    return static_cast<float>(std::min(std::atan(shareOfFullForce(force)) * ballOnBallGain, 1.0));
}

void ShotFeedback::beginShot(float initialPower, CueIDAndLevel shootersCue) {
    m_initialPower = initialPower;
    m_cCueIDAndLevel = shootersCue;
}

void ShotFeedback::consumeEvent(const PoolEvent& event, const Rules_i& rules) const {
    if (event.getEvent() == Table::EVENT_SHOT_MADE) {
        // A stored power of 0 gives a volume of 0.
        const float volume = scaleForceForSounds(m_initialPower * vPOWER_SCALE);
        if (rules.isBreak())
            m_scene.sounds->playBreakFirstBallSound(volume);
        else
            m_scene.sounds->playCueOnBallSound(volume);
    } else if (const auto* impacts = dynamic_cast<const TableCollisionEvent*>(&event)) {
        playImpacts(*impacts);
    } else if (const auto* drop = dynamic_cast<const TableBallEvent*>(&event);
               drop && drop->getEventType() == TableBallEvent::BALL_ENTERED_POCKET) {
        showPocketed(drop->getBall(), rules);
        // The root of the speed is held between 1 and 20, so a ball that barely rolls in is still
        // heard at 0.05. A speed of 100 gives 10 / 20 = 0.5, and from 400 on the volume is 1.
        const double loudness = std::clamp(std::sqrt(drop->getBall().getVelocityLength()), 1.0, loudestDrop);
        m_scene.sounds->playBallInPocketSound(static_cast<float>(loudness / loudestDrop));
    }
}

void ShotFeedback::playImpacts(const TableCollisionEvent& impacts) const {
    for (const Collision& impact : impacts.getCollisions()) {
        // The type belongs to the whole event, so all its impacts sound alike; whatever is not
        // ball on ball counts as a cushion.
        if (impacts.getEventType() == TableCollisionEvent::BALL_BALL_COLLISION)
            m_scene.sounds->playBallOnBallSound(scaleBallOnBallForceForSounds(impact.getForce()));
        else
            m_scene.sounds->playBallOnRailSound(scaleForceForSounds(impact.getForce()) * cushionGain);
    }
}

void ShotFeedback::showPocketed(const LogicalBall& ball, const Rules_i& rules) const {
    if (ball.getNumber() == 0)
        return;
    // These rules have no groups, so each numbered ball goes to the arcade rail, the eight
    // included. Once an eight-ball table is closed, neither branch applies.
    if (dynamic_cast<const HalbrinRules*>(&rules)) {
        m_scene.hud->AddBallToRailArcadeMode(ball.getNumber());
    } else if (isTableOpen(rules) && ball.getNumber() != eightBall) {
        m_scene.hud->ShowBottomRail();
        m_scene.hud->AddBallToBottomRail(ball.getNumber());
    }
}

// This comes from the middle of a slice, which a failing effect must not cut short.
void ShotFeedback::ballEnteredPocket(const TableBallEvent& event) {
    runLogged("Exception caught while invoking m_cInGameHudView.PlayPocketVFX", [&] {
        m_scene.hud->PlayPocketVFX(event.getValue(), m_cCueIDAndLevel.m_nCueID, m_cCueIDAndLevel.m_nLevel);
    });
}

void ShotFeedback::updatePocketedBalls(const Rules_i& rules, int ownIndex) const {
    // The first test is what turns away other rules, since isTableOpen is false for them.
    if (!ballGroupOf(rules, ownIndex) || isTableOpen(rules))
        return;
    // The rails are refilled in full on each call, so they have to be emptied first.
    m_scene.hud->HideBottomRail();
    m_scene.hud->ResetBallRails();
    for (const int number : ballsLeft(rules, ownIndex))
        m_scene.hud->AddBallToPlayerRail(number);
    // The index must be 0 or 1 for this to name the other player.
    for (const int number : ballsLeft(rules, 1 - ownIndex))
        m_scene.hud->AddBallToOpponentRail(number);
}

void ShotFeedback::clearBottomRail() const {
    m_scene.hud->ClearBottomRail();
    m_scene.hud->HideBottomRail();
}

} // namespace quorvel
