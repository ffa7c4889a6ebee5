/*
 * Fetches a case's contents for display without opening it. StartPeek stores one callback and the
 * wanted id, and the manager's answer is turned into cards and handed over by ShowPeek if it still
 * matches. With peeks for 7 and then 9, the answer for 7 is rejected because m_peekRequestId is
 * already 9.
 */
#include "game/cases/CueRewardMonitor.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

void CueRewardMonitor::StartPeek(std::int64_t cueCaseId, PeekCallback peekCallback, std::int64_t roomId) {
    QuorvelLogger::Log("OnClickInfo:Monitor:StartPeek: hasListener;{0}", m_didAddListener);
    m_peekCallback = std::move(peekCallback);
    currentRoomIdToPeek = roomId;
    m_peekRequestId = cueCaseId;
    ++m_peekRequest;
    // Called last, so that the callback and id are in place even if the answer comes within the
    // call.
    CueCaseManager::getCueCaseManager().peekCueCaseContent(cueCaseId);
}

void CueRewardMonitor::peekCueCaseContentOK(const quorvel::CueCase& content) {
    const std::int64_t id = content.m_nCueCaseID;
    QuorvelLogger::Log("DB1: CueReward monitor: Peek Cue Case OK: a_nCueCaseID:{0}", id);
    if (m_peekRequest <= 0)
        return;
    if (id != m_peekRequestId) {
        QuorvelLogger::Log("DB1: CueReward monitor: Peek Cue Case OK: Rejected!!!: m_peekRequestId:{0} != "
                           "a_nCueCaseID:{1}",
                           m_peekRequestId, id);
        return;
    }
    vOCueCasePayload payload = payloadOf(content);
    payload.AnimationList = GetAnimationList(payload);
    QuorvelLogger::Log("PEEK OK:CueCaseId:{0}, Cover:{1}, Rarity:{2}", id, content.m_nCover, content.m_nRarity);
    ShowPeek(payload, id);
}

void CueRewardMonitor::ShowPeek(const vOCueCasePayload& payload, std::int64_t peekId) {
    if (peekId == m_peekRequestId)
        m_peekRequestId = 0;
    // The member is emptied before the call, so a callback that starts another peek keeps its new
    // callback.
    if (const PeekCallback callback = std::exchange(m_peekCallback, {})) {
        --m_peekRequest;
        callback(payload);
    }
}

void CueRewardMonitor::peekCueCaseContentFailed(std::int64_t cueCaseID) {
    QuorvelLogger::Log("DB1: Peek Contents failed: {0}", cueCaseID);
}

} // namespace quorvel
