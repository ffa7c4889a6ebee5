/*
 * Switches the cue, the shot controls and the turn flag in TableState together, so that input and
 * picture agree on who is shooting. Taking the cue away starts with freeze, which ends drags and
 * clears the turn; the caller then sets how the cue looks. The chosen spin is kept here and the
 * HUD is told of each change.
 */
#include "game/match/controller/MatchControls.h"

#include "game/hud/InGameHudView.h"
#include "game/match/controls/AngleControl.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/DraggableNotch.h"
#include "game/match/controls/HandScript.h"
#include "game/match/table/TableState.h"
#include "simulation/table/Table.h"

namespace quorvel {

namespace {

/// A shot travels a quarter turn on from the cue's own angle.
constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

} // namespace

void MatchControls::enableCueAndControls() {
    m_scene.cue->setStatePlayerControlsCue();
    m_scene.cue->showGuidelines();
    enableControls(true);
    setActiveIfPresent(m_scene.cueSwitch, true);
    TableState::Instance().m_bIsLocalPlayerInTurn = true;
    m_handHidden = false;
}

void MatchControls::disableControlsAndSetCueTransparent() {
    freeze();
    m_scene.cue->setStateOpponentControlCue();
    m_scene.cue->hideGuidelines();
    enableControls(false);
    m_scene.cue->setPower(0);
    // Has to follow freeze, which sets the flag: the hand stays visible while the opponent aims.
    // disableCueAndControls leaves it set.
    m_handHidden = false;
}

void MatchControls::disableCueAndControls() {
    freeze();
    m_scene.cue->setStateHidden();
    m_scene.cue->hideCue();
    m_scene.cue->hideGuidelines();
    enableControls(false);
    m_scene.cue->setPower(0);
}

void MatchControls::enableControls(bool enabled) const {
    m_scene.powerControl->setActive(enabled);
    m_scene.angleControl->setActive(enabled);
}

void MatchControls::freeze() {
    resetUserInteracting();
    TableState::Instance().m_bIsLocalPlayerInTurn = false;
    m_handHidden = true;
}

void MatchControls::resetUserInteracting() {
    AngleControl::resetUserInteracting();
    DraggableNotch::resetUserInteracting();
    CueScript::resetUserInteracting();
}

void MatchControls::update() const {
    if (m_handHidden)
        m_scene.hand->forceHide();
}

// The cue takes degrees and lies a quarter turn behind the shot: a shot angle of pi becomes 90
// degrees, and shotAngle turns that back into pi.
void MatchControls::poseCue(float power, float shotAngle) const {
    m_scene.cue->setOpponentPowerAndAngle(power, (shotAngle - quarterTurn) / radiansPerDegree);
}

float MatchControls::shotAngle() const {
    return m_scene.cue->getFinalAngle(true) + quarterTurn;
}

void MatchControls::pointCueAtClosestLegalBall() const {
    const TableState& rack = TableState::Instance();
    m_scene.cue->pointCueAtClosestLegalBall(*rack.m_cTable->getCueBall(), *rack.m_cRuleset);
}

void MatchControls::setSpin(Vec2 spin) {
    m_spin = spin;
    m_scene.hud->UpdateSpinDotLocation();
}

// setSpin also refreshes the dot, so both the HUD's dot and the stored spin end up reset.
void MatchControls::resetSpin() {
    m_scene.hud->ResetSpinDotLocation();
    setSpin({});
}

void MatchControls::hideSpinDialog() const {
    m_scene.spinDialog->setActive(false);
}

} // namespace quorvel
