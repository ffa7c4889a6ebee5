/*
 * Carries out the league service's requests by passing each one to the singleton or static
 * function that owns the matter: the home sequence for match state and queued dialogs, the
 * tutorial, core, shop and notification managers for the rest. It keeps no state and decides
 * nothing, so answers such as `isInMatch` are as fresh as the manager behind them.
 */
#include "game/leagues/LeagueHost.h"

#include "game/cases/daily/DailyRewardManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/home/services/NotificationManager.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/dialogs/LeagueDialogRequests.h"
#include "game/shell/CoreManager.h"
#include "game/shop/offers/PromotionOfferModule.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

bool LeagueHost::isInMatch() const {
    return HomeSequenceManager::GetInstance().GetIsInGameMode();
}

bool LeagueHost::hasFinishedTutorial() const {
    return FTUEModule::Instance().HasFinishedFTUE;
}

void LeagueHost::leaderboardArrivedInMatch() {
    HomeSequenceManager::GetInstance().LeaderboardTriggeredAfterGame();
}

void LeagueHost::divisionsAreKnown() {
    CoreManager::Instance().InitializeOtherManagersThatNeedsDivisions();
}

// The payload is moved on, so a caller has to set its title, description and dialog type before
// the call.
void LeagueHost::showOrQueueDialog(ZorvenleaguePayload payload) {
    HomeSequenceManager::GetInstance().AddZorvenleaguePayload(std::move(payload));
}

void LeagueHost::openStatusDialog(ZorvenleaguePayload payload, Action<> onClose) {
    LeagueDialogRequests::open(std::move(payload), std::move(onClose));
}

void LeagueHost::openDailyRewardIfAny() {
    CoreManager::Instance().GetDailyRewardManager().OpenIfAnyDailyLoginReward();
}

void LeagueHost::offerPromotion(int divisionId) {
    PromotionOfferModule::Instance().PromotionException(divisionId);
}

void LeagueHost::sendNotification(const std::string& title, const std::string& body, const std::string& id,
                                  std::int64_t delayMs) {
    NotificationManager::Instance().SendNotification(title, body, id, delayMs);
}

} // namespace quorvel
