/*
 * Passes the sequence's requests on to the reward monitor, the league dialogs, the offers, the
 * rating prompt and the daily reward, and keeps no state of its own. The monitor can be absent:
 * holding and releasing then do nothing, while the two case openers answer at once so that the
 * sequence can go on.
 */
#include "game/home/sequence/HomeSequenceHost.h"

#include "game/cases/CueRewardMonitor.h"
#include "game/cases/daily/DailyRewardManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/home/services/RateManager.h"
#include "game/leagues/dialogs/LeagueDialogRequests.h"
#include "game/model/ApplicationModel.h"
#include "game/shell/CoreManager.h"
#include "game/shop/offers/PostMatchOffers.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

void HomeSequenceHost::holdCases() {
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->GoingToGame();
}

void HomeSequenceHost::releaseCases() {
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->EnableLootOpening();
}

void HomeSequenceHost::openRoomCase() {
    const auto monitor = CueRewardMonitor::GetInstance();
    if (!monitor) {
        // The sequence sets no time limit while it waits for the room's case, so without this
        // answer it would stay in that step.
        broadcastAnimation(LocalEvents::AnimationEventRewardClaimForFullCompletionOfRoomDone);
        return;
    }
    monitor->EarmarkProgressionCompletion();
    // The hold from the start of the match is still in force here, as the sequence calls
    // `releaseCases` only when it closes.
    monitor->EnableLootOpening();
}

void HomeSequenceHost::openTutorialCase(Action<> onClaimed) {
    const auto monitor = CueRewardMonitor::GetInstance();
    if (!monitor) {
        onClaimed();
        return;
    }
    // When the match's end has already had it claimed, the sequence goes on at once.
    if (monitor->hasClaimedTutorialCase()) {
        onClaimed();
        return;
    }
    CueRewardMonitor::HasFTUEReward = true;
    monitor->EnableLootOpening();
    // Clearing first leaves a single listener, so a callback from an earlier request does not run
    // with this claim.
    monitor->FTUEClaimed.clear();
    monitor->FTUEClaimed.add(std::move(onClaimed));
    monitor->OpenCueCaseForFTUE();
}

void HomeSequenceHost::openLeagueDialog(const ZorvenleaguePayload& payload, Action<> onClose) {
    LeagueDialogRequests::open(payload, std::move(onClose));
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
    CoreManager::Instance().GetDailyRewardManager().OpenIfAnyDailyLoginReward();
}

} // namespace quorvel
