/*
 * Follows cue cases from the moment the server names them until they are opened. An id without
 * known contents is counted and queued, a limited number of peeks run at a time, and an answer
 * turns the count into that many unclaimed cases. Callers take these from the front of the list
 * and ask to open them. Requests go out through the lounge communicator, and their outcome comes
 * back through hub events. Login drops the requests still pending.
 */
#include "game/model/cues/CueCaseManager.h"

#include "base/Instances.h"
#include "game/model/leagues/LeagueQueries.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/Saturating.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

namespace quorvel {

namespace {

/// Removes one occurrence; false when there is none.
bool takeOne(std::multiset<std::int64_t>& ids, std::int64_t id) {
    // Erasing by value would remove all equal ids; extract takes a single node, so {7, 7} becomes
    // {7}.
    return !ids.extract(id).empty();
}

const CueCase* freeCueCaseOfDivision() {
    // An unset query and a missing case both give null, which the getters below turn into a common
    // case with cover 1.
    return LeagueQueries::freeCueCase ? LeagueQueries::freeCueCase() : nullptr;
}

} // namespace

CueCaseManager::CueCaseManager() {
    using Hub = MessagePropegator2;
    Hub::ClaimFreeCueCaseFailed.add(this, &CueCaseManager::claimFreeCueCaseFailed);
    Hub::ClaimFreeCueCaseOK.add(this, &CueCaseManager::claimFreeCueCaseOK);
    Hub::PeekCueCaseContentFailed.add(this, &CueCaseManager::peekCueCaseContentFailed);
    Hub::PeekCueCaseContentOK.add(this, &CueCaseManager::peekCueCaseContentOK);
    Hub::OpenCueCaseFailed.add(this, &CueCaseManager::openCueCaseFailed);
    Hub::OpenCueCaseOK.add(this, &CueCaseManager::openCueCaseOK);
    Hub::FreeCueCaseList.add(this, &CueCaseManager::cueCaseList);
    Hub::AddUnclaimedCueCase.add(this, &CueCaseManager::addUnclaimedCueCase);
    Hub::LoungeLoginOK.add(this, &CueCaseManager::loungeLoginOK);
}

CueCaseManager& CueCaseManager::getCueCaseManager() {
    return instanceOf<CueCaseManager>();
}

void CueCaseManager::claimFreeCueCase() {
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->claimFreeCueCase();
}

void CueCaseManager::peekCueCaseContent(std::int64_t cueCaseID) {
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->peekCueCaseContents(cueCaseID);
}

void CueCaseManager::openCueCase(std::int64_t cueCaseID) {
    if (const auto lounge = GameEnvironment::getLoungeCommunicator()) {
        // Noted before the request is sent, because openCueCaseOK drops an answer whose id is not
        // found here.
        m_opensAwaited.insert(cueCaseID);
        lounge->requestOpenCueCase(cueCaseID);
    }
}

std::optional<CueCase> CueCaseManager::takeUnclaimedCueCase() {
    if (m_cUnclaimedCueCases.empty())
        return std::nullopt;
    CueCase oldest = std::move(m_cUnclaimedCueCases.front());
    m_cUnclaimedCueCases.erase(m_cUnclaimedCueCases.begin());
    // Tells openCueCaseOK that this copy has already left the list. With two copies of case 7,
    // taking and opening one must leave the other listed.
    m_takenCueCases.insert(oldest.m_nCueCaseID);
    return oldest;
}

CueCategory CueCaseManager::getFreeCueCaseRarity() const {
    const CueCase* freeCase = freeCueCaseOfDivision();
    return freeCase ? freeCase->category() : CueCategory::Common;
}

int CueCaseManager::getFreeCueCaseCover() const {
    const CueCase* freeCase = freeCueCaseOfDivision();
    return freeCase ? freeCase->m_nCover : 1;
}

// True when the contents were known and the case was listed at once; false when it has to wait for
// a peek.
bool CueCaseManager::enlist(std::int64_t cueCaseID) {
    if (const auto known = m_cKnownCueCases.find(cueCaseID); known != m_cKnownCueCases.end()) {
        m_cUnclaimedCueCases.push_back(known->second);
        return true;
    }
    // However often the server names a case, its contents are asked for once.
    int& held = m_cUnresolvedUnclaimedCueCases[cueCaseID];
    // A new entry starts at 0, so the first naming alone queues the id. For the list 7, 7, 7 the
    // count ends at 3 with one place in the queue.
    if (held == 0)
        m_peeksWaiting.push_back(cueCaseID);
    held = addSaturating(held, 1);
    sendWaitingPeeks();
    return false;
}

// A list of a million cases must not become a million requests at once, which would also be sent again at every
// reconnection until answered.
void CueCaseManager::sendWaitingPeeks() {
    while (m_peeksInFlight.size() < maxPeeksInFlight && !m_peeksWaiting.empty()) {
        const std::int64_t cueCaseID = m_peeksWaiting.front();
        m_peeksWaiting.pop_front();
        // A queued id may be resolved early by the answer to a direct peek. If it is then named
        // again it stands in the queue twice, and the second copy is skipped while the first is in
        // flight.
        if (!m_cUnresolvedUnclaimedCueCases.contains(cueCaseID) || m_peeksInFlight.contains(cueCaseID))
            continue;
        // An answer that is lost would otherwise hold its place until the next login, and every case behind it.
        m_peeksInFlight.emplace(cueCaseID, after(this, peekAnswerWaitMs, [this, cueCaseID] {
                                    // The count is kept, so a late answer still resolves the case,
                                    // but the id does not go back into the queue.
                                    QuorvelLogger::LogWarning("CueCaseManager: no contents of case {0} came",
                                                              cueCaseID);
                                    m_peeksInFlight.erase(cueCaseID);
                                    sendWaitingPeeks();
                                }));
        peekCueCaseContent(cueCaseID);
    }
}

// Runs for success and failure alike, also for peeks that hold no place here. A timer left running
// could later free the place of a newer request for the same id.
void CueCaseManager::endPeek(std::int64_t cueCaseID) {
    if (const auto node = m_peeksInFlight.extract(cueCaseID))
        node.mapped().cancel();
    sendWaitingPeeks();
}

bool CueCaseManager::resolve(const CueCase& content) {
    const auto waiting = m_cUnresolvedUnclaimedCueCases.find(content.m_nCueCaseID);
    if (waiting == m_cUnresolvedUnclaimedCueCases.end())
        return false;
    // Adds one copy for each time the server named the case: a count of 3 gives three entries.
    m_cUnclaimedCueCases.insert(m_cUnclaimedCueCases.end(), static_cast<std::size_t>(waiting->second), content);
    m_cUnresolvedUnclaimedCueCases.erase(waiting);
    return true;
}

void CueCaseManager::setTimeTillNextFreeCase(std::int64_t millis) {
    // Stored as a point in time rather than a duration; a huge wait stops at the largest value
    // instead of wrapping.
    m_nTimeForNextFreeLootCase = addSaturating(GameEnvironment::CurrentTimeMillis(), millis);
}

void CueCaseManager::loungeLoginOK(const LoginRecord& login) {
    setTimeTillNextFreeCase(login.millisUntilFreeCueCase);
    // A fresh session names the cases again, and no answer to the old one's requests comes any more.
    m_cUnresolvedUnclaimedCueCases.clear();
    m_peeksWaiting.clear();
    // The exchange empties the member first, so the loop walks a separate map while the timers are
    // cancelled.
    for (const auto& [cueCaseID, answerWait] : std::exchange(m_peeksInFlight, {}))
        answerWait.cancel();
    // An open answer that still arrives from before the login is now dropped with a warning.
    m_opensAwaited.clear();
}

void CueCaseManager::cueCaseList(const std::vector<std::int64_t>& cueCaseIDs) {
    for (const std::int64_t cueCaseID : cueCaseIDs)
        enlist(cueCaseID);
}

void CueCaseManager::addUnclaimedCueCase(std::int64_t cueCaseID) {
    // For a case with unknown contents, the listeners are told once its peek is answered.
    if (enlist(cueCaseID))
        m_cListeners.tell(&CueCaseCallback_i::addedCueCaseToInventory);
}

void CueCaseManager::peekCueCaseContentOK(const PeekedCueCaseRecord& record) {
    const CueCase content = CueCase::from(record);
    endPeek(record.cueCaseID);
    // One call to the listeners covers all copies just added. An answer that no listed case waited
    // for belongs to a direct peek: it is remembered and passed on with its contents.
    if (!isCueCaseKnown(record.cueCaseID) && resolve(content)) {
        m_cListeners.tell(&CueCaseCallback_i::addedCueCaseToInventory);
        return;
    }
    m_cKnownCueCases.try_emplace(record.cueCaseID, content);
    m_cListeners.tell(&CueCaseCallback_i::peekCueCaseContentOK, content);
}

void CueCaseManager::peekCueCaseContentFailed(std::int64_t cueCaseID) {
    // The case stays unresolved and is not asked for again before the next login.
    endPeek(cueCaseID);
    m_cListeners.tell(&CueCaseCallback_i::peekCueCaseContentFailed, cueCaseID);
}

void CueCaseManager::claimFreeCueCaseOK(const FreeCueCaseRecord& claim) {
    // Held until openCueCaseOK hands it to the listeners along with the opened case and clears it.
    m_cFreeCueCaseNote = claim.note;
    setTimeTillNextFreeCase(claim.timeTillNextFreeCueCase);
    FreeCueCaseClaimed(claim.timeTillNextFreeCueCase);
    // The claimed case is opened straight away, without passing through the unclaimed list.
    openCueCase(claim.cueCaseID);
}

void CueCaseManager::claimFreeCueCaseFailed(std::int64_t timeTillNextFreeCueCase) {
    m_cListeners.tell(&CueCaseCallback_i::claimFreeCueCaseFailed, timeTillNextFreeCueCase);
    setTimeTillNextFreeCase(timeTillNextFreeCueCase);
}

void CueCaseManager::openCueCaseOK(const OpenedCueCaseRecord& record) {
    if (!takeOne(m_opensAwaited, record.cueCaseID)) {
        QuorvelLogger::LogWarning("CueCaseManager: dropped the contents of case {0}, which nobody asked to open",
                                  record.cueCaseID);
        return;
    }
    // A case opened without being taken first may still be listed, so one copy of it is removed
    // here.
    if (!takeOne(m_takenCueCases, record.cueCaseID)) {
        const auto listed = std::ranges::find(m_cUnclaimedCueCases, record.cueCaseID, &CueCase::m_nCueCaseID);
        if (listed != m_cUnclaimedCueCases.end())
            m_cUnclaimedCueCases.erase(listed);
    }
    const CueCase opened = CueCase::from(record);
    m_cListeners.tell(&CueCaseCallback_i::openCueCaseOK, opened, std::exchange(m_cFreeCueCaseNote, {}));
    CueCaseOpened(opened);
}

void CueCaseManager::openCueCaseFailed(std::int64_t cueCaseID, std::uint8_t /*reason*/) {
    // Both marks are removed so that a later attempt with the same id starts afresh; a case still
    // listed stays listed.
    takeOne(m_opensAwaited, cueCaseID);
    takeOne(m_takenCueCases, cueCaseID);
    m_cListeners.tell(&CueCaseCallback_i::openCueCaseFailed);
}

} // namespace quorvel
