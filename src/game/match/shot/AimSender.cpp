/*
 * Compares the aim with the last one seen and hands the parts that changed to the packer, timed
 * from beginTurn, which must open each turn.
 */
#include "game/match/shot/AimSender.h"

#include "game/match/shot/ShotPlayback.h"

namespace quorvel {

void AimSender::beginTurn(const AimSample& aim) {
    m_turnStart = frameMillis();
    // The opening aim is the baseline, so it is not itself reported as a change.
    m_recorded = aim;
    m_cAimEventPacker.abort();
}

void AimSender::update(const AimSample& aim, GameCommunicator_i* codec, std::int64_t cueID) {
    const std::int64_t time = frameMillis() - m_turnStart;
    if (aim.english != m_recorded.english)
        m_cAimEventPacker.english(aim.english[0], aim.english[1], time);
    if (aim.cue != m_recorded.cue)
        m_cAimEventPacker.cueMovement(aim.cue[0], aim.cue[1], time);
    if (aim.cueBall != m_recorded.cueBall)
        m_cAimEventPacker.cueBallDrag(aim.cueBall[0], aim.cueBall[1], time);
    // Has to follow the comparisons, or no change would ever be seen.
    m_recorded = aim;
    m_cAimEventPacker.process(time, codec, cueID);
}

} // namespace quorvel
