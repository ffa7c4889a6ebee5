/*
 * Passes the rack, score and time that the arcade's rules report straight on to the display, and
 * answers their requests for the time from the frame clock.
 */
#include "game/match/controller/ArcadeScoreboard.h"

#include "game/hud/InGameHudView.h"
#include "game/match/shot/ShotPlayback.h"
#include "game/match/table/TableState.h"
#include "simulation/rules/HalbrinRules.h"

namespace quorvel {

void ArcadeScoreboard::showTimeLeft() {
    // With another rule set, or none, the cast gives null and the display keeps what it shows.
    if (const auto* rules = dynamic_cast<const pool::logic::HalbrinRules*>(TableState::Instance().m_cRuleset.get()))
        timeLeftChanged(rules->getTimeLeft());
}

std::int64_t ArcadeScoreboard::getTimer() {
    return frameMillis();
}

void ArcadeScoreboard::rackChanged(int rack) {
    m_scene.hud->SetArcadeModeRackCount(rack);
}

void ArcadeScoreboard::scoreChanged(int score) {
    m_scene.hud->SetArcadeModeScore(score);
}

void ArcadeScoreboard::timeLeftChanged(std::int64_t timeLeft) {
    m_scene.hud->SetArcadeModeTime(timeLeft);
}

} // namespace quorvel
