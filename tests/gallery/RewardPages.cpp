/*
 * Shows the dialogs for daily rewards, league changes and loot details with made-up records.
 * streak and leaguePayload build the data, dialogLayer puts up the layers, and playStatus runs a
 * league status dialog through its timed stages. Where a page fills a dialog itself, it does so
 * before opening it, so the opening sequence starts with the data in place.
 */
#include "driver/Gallery.h"
#include "game/cases/daily/LoginDailyRewardsDialog.h"
#include "game/cases/details/LootDetailsDialogViewV2.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/dialogs/ZorvenleaguePlayerPromotionDialogView.h"
#include "game/leagues/dialogs/ZorvenleaguePlayerStatusDialogViews.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vODailyRewardData.h"
#include "game/support/SampleRooms.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

namespace {

// Builds a seven-day reward list and marks where the player stands in it. The time to the next
// claim is in milliseconds.
std::shared_ptr<vODailyRewardInfoData> streak(int index, std::int64_t millis, bool claimedAll = false) {
    auto info = std::make_shared<vODailyRewardInfoData>();
    // A positive cue makes the day a cue card. With -1 the day pays currency, and gems tells
    // which: {-1, true, 10} is 10 gems, {-1, false, 1000} is 1000 gold.
    const struct {
        std::int64_t cue;
        bool gems;
        int amount;
    } days[] = {{1, false, 10},    {-1, false, 1000}, {-1, true, 10}, {1, false, 15},
                {-1, false, 2500}, {-1, true, 25},    {6, false, 20}};
    // Orders count from 0, so the seven days get 0 to 6.
    int order = 0;
    for (const auto& day : days)
        info->DailyRewardList.push_back(
            std::make_shared<vODailyRewardData>(vODailyRewardData{.CueCardId = day.cue,
                                                                  .IsGem = day.gems,
                                                                  .IsGold = day.cue < 0 && !day.gems,
                                                                  .Amount = day.amount,
                                                                  .Order = order++}));
    info->CurrentRewardIndex = index;
    info->MillisUntilNextClaim = millis;
    info->IsClaimedAll = claimedAll;
    return info;
}

// The popup layer is shown first and the dialog layer after it. Callers get just the dialog
// manager.
Ref<DialogManager> dialogLayer(drive::Page& page) {
    page.show<PopupManager>("PopupLayer");
    return page.show<DialogManager>("DialogLayer");
}

// A cueCase below 1 means that there is no case and marks the division as resource only: -1 does
// so, 306 does not.
ZorvenleaguePayload leaguePayload(DialogId dialog, PromotionType type, int division, std::int64_t gold,
                                  std::int64_t gems, std::int64_t cueCase) {
    auto data =
        std::make_shared<vODivisionData>(vODivisionData{.DivisionId = division,
                                                        .DivisionName = QuorvelTools::GetEnumDescription(division),
                                                        .PromotionGemPrize = gems,
                                                        .PromotionGoldPrize = gold,
                                                        .PromotionLootCaseId = cueCase,
                                                        .IsResourceOnly = cueCase < 1});
    return {.DivisionData = data, .DialogType = dialog, .PromotionType = type};
}

/// Opens a status dialog and takes a picture at each stage of its sequence.
template <class View>
void playStatus(drive::Page& page, DialogId dialog, const ZorvenleaguePayload& payload, std::string_view name) {
    const auto dialogs = dialogLayer(page);
    dialogs->GetDialog<View>(dialog)->Fill(payload);
    dialogs->OpenDialog(dialog);
    // The waits add up, so the pictures come 0.5, 1.6 and 5.6 seconds after the opening. The first
    // entry spells out std::pair to give the list its type, which the other two then take.
    for (const auto& [when, stage] : {std::pair{0.5, "heading"}, {1.1, "badge"}, {4.0, "end"}}) {
        page.seconds(when);
        page.shot(std::string(name) + "-" + stage);
    }
}

} // namespace

GALLERY_PAGE(DailyRewardsClaim) {
    // No time is left to wait, so the reward can be claimed. The entry with Order 2 is the 10
    // gems.
    dialogLayer(page)->OpenDailyLoginRewardDialog(streak(2, 0), {});
}

GALLERY_PAGE(DailyRewardsCountdown) {
    // 18,000,000 + 180,000 + 20,000 milliseconds make a countdown from 5 hours, 3 minutes and 20
    // seconds.
    dialogLayer(page)->OpenDailyLoginRewardDialog(streak(3, 5 * 3'600'000 + 3 * 60'000 + 20'000), {});
}

GALLERY_PAGE(DailyRewardsAllClaimed) {
    // A full day of 86,400,000 milliseconds remains, with the whole list marked as claimed.
    dialogLayer(page)->OpenDailyLoginRewardDialog(streak(0, 86'400'000, true), {});
}

GALLERY_PAGE(LeagueStatusPromotion) {
    // The prize is 80 gems without gold or a case, so the division counts as resource only.
    playStatus<ZorvenleaguePlayerStatusDialogViewV2>(
        page, DialogId::ZorvenleaguePlayerStatusDialogV2,
        leaguePayload(DialogId::ZorvenleaguePlayerStatusDialogV2, PromotionType::FirsTime, 7, 0, 80, -1), "first");
}

GALLERY_PAGE(LeagueStatusSucceeding) {
    playStatus<ZorvenleaguePlayerStatusDialogViewV2>(
        page, DialogId::ZorvenleaguePlayerStatusDialogV2,
        leaguePayload(DialogId::ZorvenleaguePlayerStatusDialogV2, PromotionType::Succeeding, 10, 0, 0, -1),
        "succeeding");
}

GALLERY_PAGE(LeagueStatusNewCycle) {
    playStatus<ZorvenleaguePlayerStatusDialogViewV2>(
        page, DialogId::ZorvenleaguePlayerStatusDialogV2,
        leaguePayload(DialogId::ZorvenleaguePlayerStatusDialogV2, PromotionType::Demotion, 6, 0, 0, -1), "demotion");
}

GALLERY_PAGE(LeagueStatusFirstVersion) {
    auto payload = leaguePayload(DialogId::ZorvenleaguePlayerStatusDialog, PromotionType::Succeeding, 8, 0, 0, 306);
    // leaguePayload leaves the title empty, so it is set here, before playStatus fills the dialog.
    payload.Title = MessagesConfig::MSG_PROMOTION_YOU_HAVE_BEEN_PROMOTED();
    playStatus<ZorvenleaguePlayerStatusDialogView>(page, DialogId::ZorvenleaguePlayerStatusDialog, payload, "v1");
}

GALLERY_PAGE(LeaguePromotionCase) {
    const auto dialogs = dialogLayer(page);
    const auto dialog =
        dialogs->GetDialog<ZorvenleaguePlayerPromotionDialogView>(DialogId::ZorvenleaguePlayerPromotionDialog);
    dialog->Fill(leaguePayload(DialogId::ZorvenleaguePlayerPromotionDialog, PromotionType::FirsTime, 4, 0, 0, 204));
    dialogs->OpenDialog(DialogId::ZorvenleaguePlayerPromotionDialog);
    page.seconds(0.5);
    page.shot("heading");
    page.seconds(1.5);
    page.shot("badge");
    // The case cover is handed over while the dialog is already open, two seconds in and after the
    // badge picture. The claim picture follows two seconds later.
    dialog->SetLootImage(4, Sprite::named("cover_2"));
    page.seconds(2);
    page.shot("claim");
}

GALLERY_PAGE(LootDetails) {
    const auto dialogs = dialogLayer(page);
    const auto dialog = dialogs->GetDialog<LootDetailsDialogViewV2>(DialogId::LootDetailsDialog);
    // Locked and rarity may be left out and are then 0. In the list below, just the Epic entry
    // sets them.
    const auto item = [](int type, std::int64_t amount, std::string common, int locked = 0, int rarity = 0) {
        return std::make_shared<vOAnimationData>(vOAnimationData{
            .Rarity = rarity, .RewardAmount = amount, .AType = type, .ALocked = locked, .CommonType = common});
    };
    dialog->SetLocationData(SampleRoom{.id = 7, .progress = 60, .rarity = 4, .cover = 3}.record());
    // The fields are set directly on the dialog, so they must all be in place before OpenDialog.
    dialog->AnimationList = {item(1, 500, "gold"), item(2, 10, "gem"), item(3, 5, "Rare"), item(3, 10, "Epic", 4, 4)};
    dialog->LootboxRarity = CueCategory::Epic;
    dialog->LootboxCoverId = 3;
    dialog->PeekData = std::make_shared<vOCueCasePayload>();
    dialog->RewardProgressFromWager = 40;
    dialogs->OpenDialog(DialogId::LootDetailsDialog);
    page.seconds(1);
    page.shot("contents");
    // The bubble is opened by calling the dialog's own handler, after the picture of the plain
    // contents.
    dialog->OnToggleMiniPopup();
    page.seconds(0.5);
    page.shot("bubble");
}

} // namespace quorvel
