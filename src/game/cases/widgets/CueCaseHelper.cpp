/*
 * Listens to the case manager and turns a successful opening into the OpenedCueCase event.
 * Initialize has to run first, since it registers the listener; the other notifications are only
 * logged.
 */
#include "game/cases/widgets/CueCaseHelper.h"

#include "game/cases/CueRewardMonitor.h"
#include "game/model/tools/QuorvelLogger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quorvel {

void CueCaseHelper::Initialize() {
    CueCaseManager::getCueCaseManager().addListener(this);
}

void CueCaseHelper::openCueCaseOK(const CueCase& opened, const std::string& /*freeCueCaseNote*/) {
    QuorvelLogger::Log("OpenCueCase: CueCaseHelper: openCueCaseOK");
    // Each list is joined with commas into one field, so amounts of 5 and 10 print as
    // "amount:5,10".
    QuorvelLogger::Log(fmt::format("CueCaseMonitor: openCueCaseOk=>cuecaseid:{}, cover:{}, rarity:{}, type:{}, "
                                   "slotnumber:{}, amount:{}, locked:{}, limitededition:{}, cardrarity:{}",
                                   opened.m_nCueCaseID, opened.m_nCover, opened.m_nRarity,
                                   fmt::join(opened.m_anType, ","), fmt::join(opened.m_anSlotNumber, ","),
                                   fmt::join(opened.m_anAmount, ","), fmt::join(opened.m_anLockedDrop, ","),
                                   fmt::join(opened.m_abLimitedEdition, ","), fmt::join(opened.m_anCardRarity, ",")));
    vOCueCasePayload payload = CueRewardMonitor::payloadOf(opened);
    // Set after the conversion, so subscribers get false whatever payloadOf put there.
    payload.IsGoldOnlyCase = false;
    // The payload is a local, so a subscriber that needs it after the call must keep a copy.
    OpenedCueCase(payload);
}

void CueCaseHelper::openCueCaseFailed() {
    // OpenedCueCase is not raised here, so its subscribers hear nothing of a failed opening from
    // this class.
    QuorvelLogger::Log("CueCaseHelper: openCueCaseFailed");
}

void CueCaseHelper::claimFreeCueCaseFailed(std::int64_t /*timeTillNextFreeCueCase*/) {
    QuorvelLogger::Log("CueCaseHelper: claimFreeCueCaseFailed");
}

void CueCaseHelper::addedCueCaseToInventory() {
    QuorvelLogger::Log("CueCaseHelper: addedCueCaseToInventory");
}

void CueCaseHelper::peekCueCaseContentOK(const CueCase& /*content*/) {
    QuorvelLogger::Log("CueCaseHelper: peekCueCaseContentOK");
}

void CueCaseHelper::peekCueCaseContentFailed(std::int64_t /*cueCaseID*/) {
    QuorvelLogger::Log("CueCaseHelper: peekCueCaseContentFailed");
}

} // namespace quorvel
