/*
 * Plays back the opponent's aim on a clock that starts at restart. receive hands over each pack
 * with the current time of that clock, and play asks for the cue and ball at the same clock, so
 * restart must come before a turn's first pack, or that pack is forgotten.
 */
#include "game/match/shot/AimReplay.h"

#include "game/match/controller/MatchControls.h"
#include "game/match/inbox/GameServerMessages.h"
#include "game/match/shot/ShotPlayback.h"
#include "simulation/table/LogicalBall.h"

namespace quorvel {

void AimReplay::restart() {
    m_cAimEventDepacker.reset();
    m_turnStart = frameMillis();
}

void AimReplay::receive(const MSGPackedAimEvent& pack) {
    m_cAimEventDepacker.setAimEvents(pack.m_cAimEvent1, pack.m_cAimEvent2, pack.m_cAimEvent3, time());
}

void AimReplay::play(const MatchControls& controls, pool::logic::LogicalBall& cueBall) const {
    if (m_cAimEventDepacker.hasCueMovement(time())) {
        const auto [angle, power] = m_cAimEventDepacker.getCueMovement(0, 0, time());
        // Power outside 0 to 1 is clamped, so 1.3 poses the cue at 1.
        controls.poseCue(std::clamp(static_cast<float>(power), 0.0F, 1.0F), static_cast<float>(angle));
    }
    const auto [x, y] = m_cAimEventDepacker.getDrag(cueBall.getXPosition(), cueBall.getYPosition(), time());
    // The ball is spotted only when the drag gives another place than it already has.
    if (x != cueBall.getXPosition() || y != cueBall.getYPosition())
        cueBall.spot(x, y);
}

std::int64_t AimReplay::time() const {
    return frameMillis() - m_turnStart;
}

} // namespace quorvel
