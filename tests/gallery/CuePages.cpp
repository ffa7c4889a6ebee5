/*
 * Walks through levelling, ranking up and buying cues, with a picture at each stage. Most pages
 * set the server's state, start the game and tap their way to a dialog, so a command that changes
 * the server counts only for what is opened after it. Two pages reach past the taps and open a
 * dialog or popup through its manager, and one shows the popup and dialog layers without starting
 * the game.
 */
#include "driver/Gallery.h"
#include "game/cues/details/UpsellDialogView.h"
#include "game/cues/rankup/RankUpDialogView.h"
#include "game/cues/rewards/CueUpgradeRewardPopup.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

GALLERY_PAGE(CueDetails) {
    page.run("server preset regular");
    // Given after the preset, so that the ten cards are added to the preset's state before the
    // game starts.
    page.run("server give cards 1 10");
    page.startGame();
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#2");
    page.run("wait CuesDialog");
    page.seconds(1);
    page.shot("ready");
    page.run("tap CuesDialog/LevelUp/Active");
    // The picture is taken one second after the tap, while the level-up is still being shown.
    page.seconds(1);
    page.shot("levelling");
}

GALLERY_PAGE(CueUpsellDialog) {
    page.run("server preset upsell");
    page.startGame();
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#2");
    page.run("tap CuesDialog/LevelUp/Upsell");
    page.run("wait PurchaseConfirmationGoldPopup");
    page.seconds(1);
    page.shot("gold");
    // The gems drop to 1 while the first popup is open. It is then closed and opened again, so
    // that the second picture shows a popup opened with the new balance.
    page.run("server set gems 1");
    page.run("tap PurchaseConfirmationGoldPopup/Close");
    page.run("gone PurchaseConfirmationGoldPopup");
    page.run("tap CuesDialog/LevelUp/Upsell");
    page.run("wait PurchaseConfirmationGoldPopup");
    page.seconds(1);
    page.shot("no-gems");
}

// A rank-up short of gold: the upsell that only sends the player on.
GALLERY_PAGE(CueRankUpUpsell) {
    page.run("server preset rankup");
    // Follows the preset, which would otherwise set its own amount of gold over this one.
    page.run("server set gold 100");
    page.startGame();
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#4");
    page.run("tap CuesDialog/RankUp/Active");
    page.run("wait UpsellDialog");
}

GALLERY_PAGE(CueRankUp) {
    page.run("server preset rankup");
    page.startGame();
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#4");
    page.run("tap CuesDialog/RankUp/Active");
    // A card already carries the Chosen mark when the dialog opens; waiting for it ensures that
    // the selection is ready for the picture.
    page.run("wait SacrificeCard#3/Chosen");
    page.seconds(0.5);
    page.shot("selection");
    // A cue above the level asked for is given up only after a question.
    page.run("tap SacrificeCard#1");
    page.run("tap SelectCueDialog/Accept");
    page.run("wait SimpleConfirmationPopup");
    page.seconds(0.5);
    page.shot("higher");
    // Closing the question leaves the selection open, so another card can be picked and accepted.
    page.run("tap SimpleConfirmationPopup/Close");
    page.run("tap SacrificeCard#3");
    page.run("tap SelectCueDialog/Accept");
    page.run("wait RankupAnimationDialogV2");
    // Each wait adds to the last, so the pictures fall at 0.4, 1.6, 4.0 and 8.0 seconds after the
    // dialog appears. Only the first pair is spelled out; it fixes the type for the braces that
    // follow.
    for (const auto& [seconds, name] : {std::pair{0.4, "burning"}, {1.2, "star"}, {2.4, "landed"}, {4.0, "grown"}}) {
        page.seconds(seconds);
        page.shot(name);
    }
    page.run("tap RankupAnimationDialogV2/Close");
    page.run("gone RankupAnimationDialogV2");
    // Its gold takes the player to level 11.
    page.run("tap PlayerLevelUpDialog/Accept");
    page.run("wait CuesDialog");
    page.seconds(1);
    page.shot("details");
}

// The first rank-up dialog, which no flow opens: Dart Frog ranks up from 9 to 10 on the stand-in, giving up the other
// level-9 cue, and the dialog plays it out.
GALLERY_PAGE(CueRankUpFirst) {
    page.run("server preset rankup");
    page.startGame();
    // Both cues are fetched before the upgrade, while the one to be given up is still in the
    // inventory.
    const auto before = QuorvelTools::GetDataFromCueInventory(2);
    const auto burnt = QuorvelTools::GetDataFromCueInventory(202);
    before->InventoryCue->upgradeCue(burnt->Id);
    // Checks that the server heard the upgrade request before the dialog is prepared.
    page.run("expect-server heard/182 \"01 00B6 04 0000000000000002 04 00000000000000CA\"");
    page.seconds(0.5);
    const auto manager = DialogManager::GetInstance();
    // The dialog is fetched and filled first and opened as the last step, so that it starts with
    // both cues and both levels in place.
    if (const auto rankUp = manager->GetDialog<RankUpDialogView>(DialogId::RankupAnimationDialog, false)) {
        rankUp->SetCueDataSourceToBurn(burnt);
        rankUp->SetCueDataToUpgrade(before);
        rankUp->PreviousLevel = 9;
        // Read from the cue after the upgrade rather than written as a number, while the earlier
        // level has to be given because the cue no longer holds it.
        rankUp->NewLevel = before->InventoryCue->getLevel();
        manager->OpenDialogAsMainModal(DialogId::RankupAnimationDialog);
    }
    page.run("wait RankupAnimationDialog");
    // These waits add up as well: 0.9, 2.3, 3.9 and 4.6 seconds.
    for (const auto& [seconds, name] : {std::pair{0.9, "card"}, {1.4, "burning"}, {1.6, "star"}, {0.7, "landing"}}) {
        page.seconds(seconds);
        page.shot(name);
    }
    page.run("wait RankupAnimationDialog/Rarity");
    page.seconds(2);
    page.shot("grown");
}

GALLERY_PAGE(BuyCueDialog) {
    page.show<PopupManager>("PopupLayer");
    page.show<DialogManager>("DialogLayer")->OpenDialog(DialogId::BuyCueDialog);
}

GALLERY_PAGE(CueUpgradeRewards) {
    page.run("server preset veteran");
    page.startGame();
    for (const std::int64_t cue : {203, 604}) {
        const auto popup = PopupManager::GetInstance()->OpenAndGetPopup(
            PopupId::CueUpgradeRewardPopup, {}, {},
            QuorvelLocalization::Translate("CUE_UPGRADE_REWARDS", "UPGRADE REWARDS"), "", false, "");
        // The cast gives nothing if the popup is of another type, and the cue data is then left
        // unset.
        if (const auto rewards = popup.as<CueUpgradeRewardPopup>())
            rewards->SetCueData(QuorvelTools::GetDataFromCueInventory(cue));
        page.seconds(1);
        page.shot(std::to_string(cue));
        // The same popup serves both cues, so it is closed and given half a second before the next
        // round opens it again.
        PopupManager::GetInstance()->ClosePopup(PopupId::CueUpgradeRewardPopup);
        page.seconds(0.5);
    }
}

} // namespace quorvel
