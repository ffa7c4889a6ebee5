/*
 * Remembers each milestone as an integer preference, 0 while it is open and 1 once it has been
 * reported. The constructor writes the zeros when the version key is absent, and otherwise only
 * logs the stored values. Each event method tests its own condition first and calls reach last,
 * because reach sets the flag as a side effect and would otherwise use up a milestone whose
 * condition did not hold.
 */
#include "game/tutorial/FTUERequirement.h"

#include "base/Instances.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/player/UserProfile.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

namespace quorvel {
namespace {

constexpr std::string_view FTUE_REQUIREMENT_VERSION = "FTUE_REQUIREMENT_VERSION";
// The constructor tests only whether the key exists, not this value, so raising the number leaves
// existing flags as they are.
constexpr int FTUE_REQUIREMENT_VERSION_ID = 1;
constexpr std::int64_t firstPromotionOfferId = 5000;

// The preference key of each milestone.
constexpr std::string_view offerSeen = "seeFirstTimePromotionOffer";
constexpr std::string_view offerBought = "sendAcceptPromotionOfferBuyWithGems";
constexpr std::string_view offerDeclined = "closePromotionOfferWithoutPurchase";
constexpr std::string_view shopVisited = "firstTimeShopVisit";
constexpr std::string_view freeCaseOpened = "firstTimeOpenFreeCase";
constexpr std::string_view secondGameStarted = "firstTimeStartSecondGame";
constexpr std::string_view bronzeCollected = "firstTimeCollectionToBronzePromotionOffer";
// The constructor goes through this list, so a key left out of it is neither zeroed at first nor
// shown in the log line.
constexpr std::string_view milestones[] = {offerSeen,      offerBought,       offerDeclined,  shopVisited,
                                           freeCaseOpened, secondGameStarted, bronzeCollected};

// Records the milestone; true only the first time.
bool reach(std::string_view milestone) {
    if (Preferences::getInt(milestone) == 1)
        return false;
    // Stored before the caller sends its event: a second call finds 1 above and returns false.
    Preferences::setInt(milestone, 1);
    QuorvelLogger::Log("FTUERequirement: {} 1", milestone);
    return true;
}

} // namespace

FTUERequirement& FTUERequirement::GetInstance() {
    return instanceOf<FTUERequirement>();
}

FTUERequirement::FTUERequirement() {
    // With the key present the flags come from an earlier construction and must survive, so this
    // path returns before the zeroing below.
    if (Preferences::hasKey(FTUE_REQUIREMENT_VERSION)) {
        std::string line = "FirstTime:=>";
        for (const std::string_view milestone : milestones)
            line += fmt::format(" {}:{}", milestone, Preferences::getInt(milestone));
        QuorvelLogger::Log(line);
        return;
    }
    Preferences::setInt(FTUE_REQUIREMENT_VERSION, FTUE_REQUIREMENT_VERSION_ID);
    for (const std::string_view milestone : milestones)
        Preferences::setInt(milestone, 0);
}

void FTUERequirement::SeeFirstTimePromotionOffer(int min, int max) {
    // Either end is enough: an offer that starts at Iron counts whatever its max, and so does one
    // that ends at Bronze whatever its min.
    if ((min == idOf(ZLDivision::Iron) || max == idOf(ZLDivision::Bronze)) && reach(offerSeen))
        AnalyticsManager::Instance().SeeFirstTimePromotionOffer();
}

void FTUERequirement::SendAcceptPromotionOfferBuyWithGems(std::int64_t shopOfferId) {
    // Buying an offer with an id other than 5000 leaves the milestone open.
    if (shopOfferId == firstPromotionOfferId && reach(offerBought))
        AnalyticsManager::Instance().SendAcceptPromotionOfferBuyWithGems();
}

void FTUERequirement::ClosePromotionOfferWithoutPurchase(std::int64_t shopOfferId) {
    // Not tied to one offer: the first one declined uses up the milestone, and its id goes into
    // the report.
    if (reach(offerDeclined))
        AnalyticsManager::Instance().ClosePromotionOfferWithoutPurchase(shopOfferId);
}

void FTUERequirement::FirstTimeShopVisit() {
    if (reach(shopVisited))
        AnalyticsManager::Instance().FirstTimeShopVisit();
}

void FTUERequirement::FirstTimeOpenFreeCase() {
    if (reach(freeCaseOpened))
        AnalyticsManager::Instance().FirstTimeOpenFreeCase();
}

void FTUERequirement::FirstTimeStartSecondGame() {
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    // Exactly one played game is required. At 0 or 2 nothing is recorded, nor without a profile.
    if (profile && profile->getTotalPlayedGames() == 1 && reach(secondGameStarted))
        AnalyticsManager::Instance().FirstTimeStartSecondGame();
}

void FTUERequirement::FirstTimeCollectionToBronzePromotionOffer(const vODivisionData* divisionData) {
    if (divisionData && divisionData->DivisionId == idOf(ZLDivision::Bronze) && reach(bronzeCollected))
        AnalyticsManager::Instance().FirstTimeCollectionToBronzePromotionOffer();
}

} // namespace quorvel
