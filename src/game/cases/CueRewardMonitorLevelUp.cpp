/*
 * Shows the gold and gems of a player level-up in their own dialog, either at once or after a
 * cue's level-up animation. A held level-up waits in m_levelUpHolderList until Claim or
 * LevelUpExit calls CheckLevelUpPendingObject, which releases one after a short delay. Since
 * closing that dialog runs the check again, levels 5 and 6 held together are shown one after the
 * other, 5 first.
 */
#include "game/cases/CueRewardMonitor.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {

constexpr double releaseWaitMs = 500;

// Two parallel slots: type 1 takes the gold and type 2 the gems. A zero amount still gets a card,
// but without count text.
vOCueCasePayload levelUpPayload(int gold, int gems) {
    return {.Type = {1, 2},
            .SlotNumber = {0, 0},
            .Amount = {gold, gems},
            .LockedDrop = {0, 0},
            .LimitedEdition = {false, false},
            .CardRarities = {0, 0},
            .IsGoldOnlyCase = true};
}

} // namespace

void CueRewardMonitor::OnPlayerLevelUp(int a_nLevel, int a_nGold, int a_nGems) {
    vOCueCasePayload payload = levelUpPayload(a_nGold, a_nGems);
    QuorvelLogger::Log("PlayerLevelUp:=> HasLevelUpAnimation:{0}, Level:{1}, Gold:{2}, Gem:{3}", HasLevelUpAnimation,
                       a_nLevel, a_nGold, a_nGems);
    if (HasLevelUpAnimation) {
        m_levelUpHolderList.push_back(
            PendingRequest{.MyIntent = Intent::PlayerLevelUp, .Payload = std::move(payload), .Level = a_nLevel});
        return;
    }
    // Level and flags are set before the opening call: parkWhileOverlay reads m_instantLevelUp to
    // let the dialog through, and ProcessOpenCase reads both it and the level.
    m_shouldBeLevel = a_nLevel;
    m_instantLevelUp = m_levelUpCalled = true;
    SavePlayerLevelUp(a_nLevel);
    PreProcessOpenCueCase(payload, Intent::PlayerLevelUp, true);
}

void CueRewardMonitor::CheckLevelUpPendingObject() {
    QuorvelLogger::Log("HasLevelUpAnimation: CheckLevelUpPendingObject: m_levelUpHolderList.Count:{0}",
                       m_levelUpHolderList.size());
    if (!m_levelUpHolderList.empty())
        startRoutine(releaseHeldLevelUp());
}

Routine CueRewardMonitor::releaseHeldLevelUp() {
    co_await delay(releaseWaitMs);
    // Each claim or exit may start a routine, so another one may have taken the last entry during
    // the delay.
    if (m_levelUpHolderList.empty())
        co_return;
    const PendingRequest held = std::move(m_levelUpHolderList.front());
    m_levelUpHolderList.erase(m_levelUpHolderList.begin());
    m_instantLevelUp = m_levelUpCalled = true;
    m_shouldBeLevel = held.Level;
    SavePlayerLevelUp(held.Level);
    PreProcessOpenCueCase(held.Payload, held.MyIntent, true);
    // From here OnPlayerLevelUp opens its dialog at once instead of adding to the list.
    HasLevelUpAnimation = false;
}

void CueRewardMonitor::SavePlayerLevelUp(int a_nLevel) {
    // Written before the broadcast below, so listeners that read PlayerData find the new level.
    if (const auto& player = applicationModel().PlayerData)
        player->Level = a_nLevel;
    auto& profiles = UserProfileManager::getUserProfileManager();
    profiles.getUpdatedUserProfile(profiles.getUserProfileID(), this);
    broadcast(LocalEvents::UpdatePlayerData);
}

Routine CueRewardMonitor::OnOpenPlayerLevelUpDialog(RecordList<vOAnimationData> cards, int level, Action<> close,
                                                    float delayTime) {
    co_await nextFrame();
    if (delayTime > 0)
        co_await delaySeconds(delayTime);
    if (const Ref<DialogManager> dialogs = DialogManager::GetInstance())
        dialogs->OpenPlayerLevelUpDialog(std::move(cards), level, std::move(close));
}

// Leaves m_currentPendingObject and the room and league marks alone, unlike Claim: a level-up may
// have opened over a request that still waits for its answer.
void CueRewardMonitor::LevelUpExit() {
    m_hasOpenModal = m_isProcessingLootCase = m_instantLevelUp = m_levelUpCalled = false;
    CheckLevelUpPendingObject();
}

} // namespace quorvel
