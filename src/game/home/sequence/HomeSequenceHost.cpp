#include "game/home/sequence/HomeSequenceHost.h"

#include "game/home/sequence/HomeSequenceManager.h"
#include "game/home/services/RateManager.h"
#include "game/model/ApplicationModel.h"
#include "game/shop/offers/PostMatchOffers.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

void HomeSequenceHost::holdCases() {
    // PENDING(cases): CueRewardMonitor::GoingToGame.
}

void HomeSequenceHost::releaseCases() {
    // PENDING(cases): CueRewardMonitor::EnableLootOpening.
}

void HomeSequenceHost::openRoomCase() {
    // PENDING(cases): CueRewardMonitor::EarmarkProgressionCompletion, then EnableLootOpening; the monitor sends this.
    broadcastAnimation(LocalEvents::AnimationEventRewardClaimForFullCompletionOfRoomDone);
}

void HomeSequenceHost::openTutorialCase(Action<> onClaimed) {
    // PENDING(cases): set CueRewardMonitor::HasFTUEReward, EnableLootOpening, hang `onClaimed` on FTUEClaimed, and
    // OpenCueCaseForFTUE.
    onClaimed();
}

void HomeSequenceHost::openLeagueDialog(const ZorvenleaguePayload& payload, Action<> onClose) {
    // PENDING(leagues): fill the dialog from the payload, on the instance that is shown.
    DialogManager::GetInstance()->OpenDialogAsMainModal(payload.DialogType, std::move(onClose));
}

void HomeSequenceHost::showInterstitial() {
    PostMatchOffers::ShowInterstitial();
}

void HomeSequenceHost::peekInterstitialCaseInShop() {
    PostMatchOffers::PeekInterstitialCaseInShop();
}

void HomeSequenceHost::showOneTimeOffer() {
    PostMatchOffers::ShowOneTimeOffer();
}

void HomeSequenceHost::showPromotionOffer(Action<> onDone) {
    PostMatchOffers::ShowPromotionOffer(std::move(onDone));
}

void HomeSequenceHost::askForRating() {
    RateManager::Instance().ShowRateUs();
}

void HomeSequenceHost::openDailyRewardIfAny() {
    // PENDING(cases): DailyRewardManager::OpenIfAnyDailyLoginReward.
}

} // namespace quorvel
