#include "game/home/sequence/HomeSequenceHost.h"

#include "game/home/sequence/HomeSequenceManager.h"
#include "game/home/services/RateManager.h"
#include "game/cases/daily/DailyRewardManager.h"
#include "game/shell/CoreManager.h"
#include "game/model/ApplicationModel.h"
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
    // PENDING(shop): InterstitialManager::ShowInterstitial, with HasInterstitial and InterstitialDone subscribed.
    HomeSequenceManager::GetInstance().OnInterstitialDone();
}

void HomeSequenceHost::peekInterstitialCaseInShop() {
    // PENDING(shop): InterstitialManager::AddPeekInterstitialAutomatically.
}

void HomeSequenceHost::showOneTimeOffer() {
    // PENDING(shop): OneTimeOfferModule::AssesOneTimeOffer(false), with HasOneTimeOffer and OneTimeOfferDone
    // subscribed.
    HomeSequenceManager::GetInstance().OnOneTimeOfferDone();
}

void HomeSequenceHost::showPromotionOffer(Action<> onDone) {
    // PENDING(shop): PromotionOfferModule::AssesPromotionOffer(false, -1, false); `onDone` at its PromotionOfferDone.
    onDone();
}

void HomeSequenceHost::askForRating() {
    RateManager::Instance().ShowRateUs();
}

void HomeSequenceHost::openDailyRewardIfAny() {
    CoreManager::Instance().GetDailyRewardManager().OpenIfAnyDailyLoginReward();
}

} // namespace quorvel
