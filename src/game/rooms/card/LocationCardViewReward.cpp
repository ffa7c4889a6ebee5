// The room card's cue case: its picture, its progress, the cues that boost it and the offer to start it early.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/details/LootDetailsDialogViewV2.h"
#include "game/model/ApplicationModel.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/rooms/RoomLook.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/card/RewardProgress.h"
#include "game/rooms/card/RoomProgressBar.h"
#include "game/rooms/dialogs/BoosterDialogView.h"
#include "game/rooms/dialogs/FastGameAccessDialogView.h"
#include "game/rooms/model/RoomManager.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace quorvel {

namespace {

// Kept in the preferences, so it outlives the session. FillData creates it as 0 when absent, and
// openBoosterDialog sets it to 1.
constexpr std::string_view clickedBoosterKey = "CLICKED BOOSTER";

void storeClickedBooster(bool clicked) {
    Preferences::setInt(clickedBoosterKey, clicked ? 1 : 0);
    Preferences::save();
}

// A booster is tied to one cue and asks for a minimum level, which itself suffices: a minimum of 3
// holds for that cue at level 3 or 5, but not at 2.
bool boosts(const RoomRewardBooster& booster, const InventoryCue& cue) {
    return booster.getCueID() == cue.getCueID() && booster.getMinRequiredCueLevel() <= cue.getLevel();
}

/// Of those that apply, the one that asks for the highest level; or null.
const RoomRewardBooster* bestBooster(const std::vector<RoomRewardBooster>& boosters, const InventoryCue& cue) {
    const RoomRewardBooster* best = nullptr;
    // With minimum levels 2, 4 and 7 and the matching cue at level 5, the booster for level 4
    // wins. The comparison is strict, so of two equal levels the earlier one stays.
    for (const RoomRewardBooster& booster : boosters) {
        if (boosts(booster, cue) && (!best || booster.getMinRequiredCueLevel() > best->getMinRequiredCueLevel()))
            best = &booster;
    }
    return best;
}

} // namespace

// Needs a current room, since it is used without a test; callers have to make sure of it.
void LocationCardView::SetIcon() {
    RoomReward& reward = m_locationData->CurrentRoom->getReward();
    m_locationData->CurrentReward = {m_locationData->CurrentRoom, &reward};

    // The category's number picks both the sprite and the animation value, so category 2 needs a
    // sprite named case_2.
    const int rarity = static_cast<int>(reward.category());
    m_lootCase->setSprite("case_" + std::to_string(rarity));
    lootbox->set("rarity", rarity);
    if (const auto* cover = LootBoxesCoverResource::Database::GetCoverById(reward.getCover()))
        m_lootCover->setSprite(cover->LootCoverImage);
    else
        QuorvelLogger::LogError("WARNING!!! LocationCardView: SetIcon: CoverResource not found for coverId: {}",
                                reward.getCover());
}

// A refresh that arrives during the progress animation is dropped, not queued, so whatever ends
// the animation has to refresh the card itself.
void LocationCardView::UpdateDisplay() {
    if (m_hasProgressAnimation)
        return;
    FillData();
    EnableSeasonRoomComingSoon(SeasonRoomManager::Instance().IsUsinDummySeasonRoom());
}

// Order matters here. refreshDivision sets the division that UpdateButtonState compares, the fee
// must be current before its text and its affordability are shown, and UpdateBoosterGameObjects
// needs the lock from UpdateButtonState and yields the boost factor that the progress below is
// built with.
void LocationCardView::FillData() {
    if (!IsAllowDataMovement || !hasRoom())
        return;
    const vOLocationData& source = sourceIf(m_isFlyer);
    const RoomReward& reward = source.CurrentRoom->getReward();

    refreshDivision();
    m_currentFee = source.EntryFee;
    UpdateEntryFeeTextDisplay();
    UpdateButtonState();
    UpdateBoosterGameObjects();

    m_title->setText(roomTitle(room()));
    roomNameInfo->setText(source.RoomName);
    m_cArcadeBackground->setActive(m_locationData->IsArcadeRoom);
    if (!IsSeasonRoom && !m_isFlyer)
        lootbox->setActive(!m_locationData->IsArcadeRoom);

    // One set of numbers feeds both the bar and the flags, so they cannot disagree.
    // m_forCompletion is what lets Play skip the booster dialog in OnClickActive.
    const RewardProgress progress{reward.getProgression(), reward.getProgressionRequirement(), rewardProgressFromWager,
                                  m_boostFactor};
    CheckStartNow = progress.isFull();
    m_progressfull = progress.nextMatchFills();
    m_forCompletion = progress.nextMatchFillsWithBoost();
    m_progress->show(progress);

    if (!Preferences::hasKey(clickedBoosterKey))
        storeClickedBooster(false);
}

void LocationCardView::UpdateBoosterGameObjects() {
    const bool isPlaceholder = IsSeasonRoom && SeasonRoomManager::Instance().IsUsinDummySeasonRoom();
    // A placeholder season room has nothing to boost. Clearing the flag also keeps OnClickActive
    // from opening the booster dialog for it.
    if (isPlaceholder)
        m_boostable = false;
    if (isPlaceholder || m_progressfull) {
        m_progress->showBoost(false);
        m_boost_button->setActive(false);
        return;
    }
    const InventoryCuePtr cue = Inventory::getInventory().getEquippedCue();
    if (!cue)
        return;

    const std::vector<RoomRewardBooster>& boosters = room().getReward().getRoomBoosters();
    const RoomRewardBooster* best = bestBooster(boosters, *cue);
    m_boosted = best != nullptr;
    m_boostFactor = best ? best->getBoostFactor() : 0;
    // The strongest booster has to apply to the cue itself. Say factor 2 asks for level 1 and
    // factor 3 for level 5: the cue at level 3 is boosted by 2, yet m_maxBooster stays false and
    // Play still offers the dialog. Testing best first also keeps max from running on an empty
    // list, which it does not allow.
    m_maxBooster = best && boosts(std::ranges::max(boosters, {}, &RoomRewardBooster::getBoostFactor), *cue);
    m_boostable = !boosters.empty() && !showsStartNow();

    // Passes the flag its own value: the gate's state stays, but the warning's visibility is
    // worked out again from the booster flags just set.
    SetGatedWagerWarning(m_gatedWagerFlagOn);
    m_boost_button->setActive(m_boostable && !m_isLocked);
    m_progress->showBoost(m_boosted && !m_isLocked);
}

void LocationCardView::OnClickBooster() {
    if (tutorialBlocks() || !hasRoom())
        return;
    // The empty action makes openBoosterDialog fall back on ClickPlay. From here a player short of
    // gold gets no top-up offer, unlike on the way through Play.
    openBoosterDialog({});
    AnalyticsManager::Instance().FirebaseLocationClickBoost(
        m_locationData->RoomId, RoomManager::getRoomManager().getCurrentWager(), room().getReward().getLootboxID());
}

void LocationCardView::openBoosterDialog(const Action<>& accept) {
    storeClickedBooster(true);
    BoosterDialogView::Open(m_locationData, accept ? accept : guarded(this, &LocationCardView::ClickPlay));
}

void LocationCardView::OnClickInfo() {
    if (!tutorialBlocks())
        StartPeek(false);
}

void LocationCardView::ClickClockSet() {
    if (!tutorialBlocks())
        StartPeek(true);
}

// Either opens the unlock popup at once, or asks CueRewardMonitor for the case's contents, which
// come back through showCaseDetails. The click on the case is reported even when there is no
// monitor to ask.
void LocationCardView::StartPeek(bool skipToUnlock) {
    if (!hasRoom())
        return;
    if (skipToUnlock) {
        ShowUnlockPopup();
        return;
    }
    const RoomReward& reward = room().getReward();
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->StartPeek(reward.getLootboxID(), guarded(this, &LocationCardView::showCaseDetails),
                           room().getRoomID());
    AnalyticsManager::Instance().FirebaseLocationClickCase(
        m_locationData->RoomId, RoomManager::getRoomManager().getCurrentWager(), reward.getLootboxID());
}

void LocationCardView::showCaseDetails(const vOCueCasePayload& peek) {
    // Tested again because the monitor decides when this runs, and the card may have lost its room
    // since StartPeek.
    if (!hasRoom())
        return;
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const auto details = dialogs->GetDialog<LootDetailsDialogViewV2>(DialogId::LootDetailsDialog);
    if (!details)
        return;
    m_locationData->BundleId = std::to_string(room().getReward().getCover());
    SetRoomData();
    details->SetLocationData(m_locationData);
    details->AnimationList = peek.AnimationList;
    details->LootboxRarity = static_cast<CueCategory>(peek.CueCaseRarity);
    details->LootboxId = static_cast<int>(peek.CueCaseId);
    details->LootboxCoverId = peek.CueCaseCover;
    // The payload is only lent for this call, so the dialog gets a copy of its own.
    details->PeekData = std::make_shared<vOCueCasePayload>(peek);
    details->ExpiryTimestamp = m_locationData->ExpiryTimestamp;
    details->RewardProgressFromWager = rewardProgressFromWager;
    details->OnBuyCallback(guarded(this, &LocationCardView::ShowUnlockPopup));
    // Starting from the dialog goes through the same checks as pressing Play on the card.
    details->OnGoToGameCallback(guarded(this, &LocationCardView::OnClickActive));
    dialogs->OpenDialogAsMainModal(DialogId::LootDetailsDialog);
}

void LocationCardView::ShowUnlockPopup() {
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const auto dialog = dialogs->GetDialog<FastGameAccessDialogView>(DialogId::FastGameAccessDialog);
    // Called for its effect: it makes sure that CurrentRoomData exists and describes this room
    // before the dialog receives it.
    describeRoom();
    dialog->SetRoomData(applicationModel().CurrentRoomData);
    broadcast(LocalEvents::LocationAnimationDisabled);
    dialog->UnlockCallback.addUnique(this, &LocationCardView::onRewardUnlocked);
    dialogs->OpenDialog(DialogId::FastGameAccessDialog);
}

void LocationCardView::onRewardUnlocked() {
    // Opens the card at once, without waiting for a refresh. The record gets Enabled as well, so
    // that the state is not held by the card alone.
    m_isLocked = false;
    m_locationData->Enabled = 1;
    m_clockSet->setActive(false);
    // The record that asked for the reminder may have been replaced by now.
    m_locationData->IsScheduled = true;
    cancelNotification();
    // The list may hold another record for this room. Putting the card's record in its place makes
    // the unlock visible to whoever reads the list. Empty entries are skipped.
    for (auto& listed : applicationModel().LocationDataList) {
        if (listed && listed->RoomId == m_locationData->RoomId)
            listed = m_locationData;
    }
}

} // namespace quorvel
