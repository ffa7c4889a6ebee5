// Which events each occasion records, and with which parameters.
#include "game/analytics/AnalyticsManager.h"

#include "game/analytics/AnalyticsEvents.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUERequirement.h"

#include <fmt/format.h>

namespace quorvel {
namespace {

using namespace AnalyticsEvents;

// Gives the shortest decimal text that reads back as the same float, so a price of 4.99f is
// recorded as 4.99 and not with the extra digits that widening it to double would bring out.
std::string amountText(float amount) {
    return fmt::format("{}", amount);
}

// Turns a wager index into a label: 0 and 1 give Low, 2 gives Mid, 3 and above give High. Negative
// indexes fall into Low as well, so no index is refused.
std::string wagerRateText(int wagerIndex) {
    return wagerIndex <= 1 ? "Low" : wagerIndex == 2 ? "Mid" : "High";
}

// Shared by the case, boost and start-now events. The wager and case id go in as integers here,
// while LocationClickActivePlay and the post-match event pass them as text under the same keys.
AnalyticsParameters roomCase(const std::string& location, int wagerAmount, std::int64_t cueCaseId) {
    return {{"Location", location}, {"WagerAmount", wagerAmount}, {"Case", cueCaseId}};
}

// Serves both the swap modal and its confirmation, so the two carry the same keys and can be
// compared. All three arguments are strings, so the compiler will not notice if cost and gold
// change places.
AnalyticsParameters gemSwap(const std::string& cueCaseId, const std::string& gemCost, const std::string& gold) {
    return {{"Case", cueCaseId}, {"GemCost", gemCost}, {"GoldPurchased", gold}};
}

// The key of the count is left to the caller because the click event uses a different one from the
// modal and confirmation events.
AnalyticsParameters gemPurchase(const char* countName, const std::string& count, float price,
                                const std::string& currencyCode) {
    return {{countName, count}, {"USDCost", amountText(price)}, {"CurrencyCode", currencyCode}};
}

} // namespace

// Goes out with the user's id alone. Before the login there is no id to add, so record drops the
// event.
void AnalyticsManager::FirebaseExitApp() {
    record(FirebaseHome::Exit_App);
}

void AnalyticsManager::FirebaseAcceptPolicy() {
    record(FirebaseOnboarding::Accept_Policy);
}

// The click needs only the user's record; the page view also needs the player's, since it carries
// the level and balances. With a user but no player, just the click is recorded.
void AnalyticsManager::OpenHomeScreen() {
    record(FirebaseNavigation::Click_Home_Page);
    recordWithProfile(FirebaseHome::Viewed_Home_Page);
}

void AnalyticsManager::OpenShopScreen() {
    // Checked up front because the milestone below is reported only once: without this guard, a
    // visit before the login would still reach FTUERequirement while both page events were
    // dropped.
    if (!m_userData || !m_playerData)
        return;
    recordWithProfile(FirebaseNavigation::Click_Shop_Page);
    // Goes through FTUERequirement because this class's own FirstTimeShopVisit has no check
    // against repeats and would record the milestone on every visit.
    FTUERequirement::GetInstance().FirstTimeShopVisit();
    recordWithProfile(FirebaseShop::Viewed_Shop_Page);
}

void AnalyticsManager::OpenCueScreen() {
    record(FirebaseNavigation::Click_Cues_Page);
    record(FirebaseCueInventory::Viewed_Inventory_Page);
}

void AnalyticsManager::FirebaseClickProfilePage() {
    recordWithProfile(FirebaseNavigation::Click_Profile_Page);
}

// The player's record must be present, but none of its values are sent: recordForPlayer tests for
// it and then adds the user's id alone.
void AnalyticsManager::FirebaseProfileViewProfileModal() {
    recordForPlayer(FirebaseNavigation::Viewed_Profile_Modal);
}

void AnalyticsManager::FirebaseProfileViewSettingsModal() {
    recordForPlayer(FirebaseNavigation::Viewed_Settings_Modal);
}

void AnalyticsManager::FirebaseProfileClickCloseProfile() {
    recordForPlayer(FirebaseNavigation::Click_Close_Profile);
}

// Amounts, case and progress arrive as finished text and are recorded unchanged; only wagerRate is
// translated, so an index of 2 becomes Mid. The full event holds the user's id, these seven
// values, then the four profile values.
void AnalyticsManager::LocationClickActivePlay(const std::string& location, const std::string& wagerAmount,
                                               const std::string& cueCaseId, int wagerRate,
                                               const std::string& progressCurrent, const std::string& progressDelta,
                                               const std::string& progressUnlock) {
    recordWithProfile(FirebaseLocation::Click_Play, {{"Location", location},
                                                     {"WagerAmount", wagerAmount},
                                                     {"Case", cueCaseId},
                                                     {"WagerRate", wagerRateText(wagerRate)},
                                                     {"ProgressCurrent", progressCurrent},
                                                     {"ProgressDelta", progressDelta},
                                                     {"ProgressUnlock", progressUnlock}});
}

void AnalyticsManager::FirebaseLocationClickCase(const std::string& location, int wagerAmount, std::int64_t cueCaseId) {
    recordWithProfile(FirebaseLocation::Click_Case, roomCase(location, wagerAmount, cueCaseId));
}

// The resulting wager is not passed along, so the event tells that the control was used but not
// which amount it led to.
void AnalyticsManager::FirebaseLocationClickWagerUp() {
    recordWithProfile(FirebaseLocation::Click_Wager_Up);
}

void AnalyticsManager::FirebaseLocationClickWagerDown() {
    recordWithProfile(FirebaseLocation::Click_Wager_Down);
}

void AnalyticsManager::FirebaseLocationClickBoost(const std::string& location, int wagerAmount,
                                                  std::int64_t cueCaseId) {
    recordWithProfile(FirebaseLocation::Click_Boost, roomCase(location, wagerAmount, cueCaseId));
}

void AnalyticsManager::FirebaseLocationClickStartNow(const std::string& location, int wagerAmount,
                                                     std::int64_t cueCaseId, int gemCost) {
    AnalyticsParameters parameters = roomCase(location, wagerAmount, cueCaseId);
    // Appended before recordWithProfile adds the profile block, so the order stays user id,
    // location, wager, case, gem cost, profile.
    parameters.push_back({"GemCost", gemCost});
    recordWithProfile(FirebaseLocation::Click_Start_Now, std::move(parameters));
}

void AnalyticsManager::FirebaseViewOutofGemsModalfromhome() {
    recordWithProfile(FirebaseOutOfGold::Viewed_Out_of_Gems_Modal_from_home);
}

// One tap yields two events, the click and then the modal. An amount of 2.5 is written as 2.5 in
// both, but only the modal event carries the gold amount.
void AnalyticsManager::ShopClickLootBox(float amount, const std::string& cueCaseId, const std::string& goldAmount) {
    recordWithProfile(FirebaseShop::Click_Swap_Case, {{"Case", cueCaseId}, {"GemCost", amountText(amount)}});
    recordWithProfile(FirebasePurchase::Viewed_Swap_Modal, gemSwap(cueCaseId, amountText(amount), goldAmount));
}

void AnalyticsManager::ShopClickGoldPackage(float amount, const std::string& offerCount) {
    recordWithProfile(FirebaseShop::Click_Swap_Gold, {{"GemCost", amountText(amount)}, {"GoldPurchased", offerCount}});
    recordWithProfile(FirebasePurchase::Viewed_Swap_Modal, gemSwap("", amountText(amount), offerCount));
}

// The click files the count under GemsPurchased and the modal under GemPurchased.
// ShopBuyGemPackage uses the modal's key, so a view and its confirmation match key for key.
void AnalyticsManager::ShopClickGemPackage(float amount, const std::string& offerCount,
                                           const std::string& currencyCode) {
    recordWithProfile(FirebaseShop::Click_Purchase_Gems,
                      gemPurchase("GemsPurchased", offerCount, amount, currencyCode));
    recordWithProfile(FirebasePurchase::Viewed_Purchase_Modal,
                      gemPurchase("GemPurchased", offerCount, amount, currencyCode));
}

// Uses the same keys as the modal event from ShopClickGoldPackage, so equal arguments in both
// calls give equal parameters and a purchase can be set against the view before it.
void AnalyticsManager::ShopBuyGoldPackage(float amount, const std::string& offerCount) {
    recordWithProfile(FirebasePurchase::Confirm_Swap, gemSwap("", amountText(amount), offerCount));
}

void AnalyticsManager::ShopBuyGemPackage(float amount, const std::string& offerCount, const std::string& currencyCode) {
    recordWithProfile(FirebasePurchase::Confirm_Purchase,
                      gemPurchase("GemPurchased", offerCount, amount, currencyCode));
}

// Gold comes before cost in this signature but after it in gemSwap, so the two cross over in the
// call. The cost is already text and bypasses amountText, which leaves its format to the caller.
void AnalyticsManager::ShopBuyCueCasePackage(const std::string& cueCaseId, const std::string& goldAmount,
                                             const std::string& cost) {
    recordWithProfile(FirebasePurchase::Confirm_Swap, gemSwap(cueCaseId, cost, goldAmount));
}

// An event here would count the same store purchase a second time.
void AnalyticsManager::ShopBuyStorePackage(float /*amount*/, std::string_view /*resourceType*/) {}

void AnalyticsManager::FirebaseShopClickFreeCase(std::int64_t cueCaseId) {
    // The one event that goes without the user's id.
    if (!m_playerData)
        return;
    AnalyticsParameters parameters{{"Case", cueCaseId}};
    appendProfile(parameters);
    // Sent directly, since record would add the user's id and drop the event when there is no user
    // record. The player check above has to stay, because appendProfile reads the level from that
    // record.
    SendFirebaseLogEvent(FirebaseShop::Click_Free_Case, std::move(parameters));
}

void AnalyticsManager::CueClick(const std::string& cueId) {
    record(FirebaseCueInventory::Click_Cue, {{"Cue", cueId}});
}

void AnalyticsManager::CueViewDialog(const std::string& cueId) {
    recordWithProfile(FirebaseCueInventory::Click_Cue, {{"Cue", cueId}});
}

void AnalyticsManager::CueUse() {
    recordWithProfile(FirebaseCueInventory::Click_Cue);
}

void AnalyticsManager::CueCloseDialog() {
    recordWithProfile(FirebaseCueInventory::Click_Cue);
}

// Hands over to CueRankUp, which supplies the event name and the keys, so a change there alters
// level-ups too.
void AnalyticsManager::CueLevelUp(const std::string& cueId, const std::string& goldBurnt) {
    CueRankUp(cueId, goldBurnt, "", "");
}

void AnalyticsManager::CueRankUp(const std::string& cueId, const std::string& goldBurnt, const std::string& cueBurnt,
                                 const std::string& cueMergeLevelBurnt) {
    recordWithProfile(
        FirebaseCueInventory::Click_Level_Up,
        {{"Cue", cueId}, {"Merge Level Burnt", cueMergeLevelBurnt}, {"CueBurnt", cueBurnt}, {"GoldBurn", goldBurnt}});
}

void AnalyticsManager::CueSort() {
    record(FirebaseCueInventory::Click_Sort);
}

void AnalyticsManager::FirebaseViewedOutofGoldModalfromcollection() {
    recordWithProfile(FirebaseOutOfGold::Viewed_Out_of_Gold_Modal_from_collection);
}

void AnalyticsManager::FirebaseInGameSession() {
    recordWithProfile(FirebaseInGame::Game_session);
}

// The two events have different demands: the click needs only the user's record, while Equip_Cue
// is dropped if the player's record is missing too.
void AnalyticsManager::GameClickChangeCue(const std::string& cueId) {
    record(FirebaseInGame::Click_Swap_Cue);
    // The cue count is added by hand because recordForPlayer leaves out the profile block; with
    // recordWithProfile it would appear twice.
    recordForPlayer(FirebaseInGame::Equip_Cue,
                    {{"Cue", cueId}, {"Number_Of_Cues", Inventory::getInventory().getOwnedCues()}});
}

void AnalyticsManager::FirebaseInGameClickCloseInventoryModal() {
    // The cue is read before recordForPlayer makes its login check, so one must be equipped
    // whenever this is called, even if the event is then dropped.
    const auto cue = Inventory::getInventory().getEquippedCue();
    recordForPlayer(FirebaseInGame::Click_Close_Inventory_Modal, {{"Cue", std::to_string(cue->getCueID())}});
}

void AnalyticsManager::FirebaseInGameReleasePowerControl(bool perfectShot, const std::string& shotAccuracy,
                                                         float powerUsed) {
    // Written before the window is tested, so the log shows the elapsed days even when no event is
    // recorded.
    QuorvelLogger::Log(
        fmt::format("Anlytics PerfectShot:{}, ElapsedTime:{}", perfectShot ? "True" : "False", m_elapsed));
    // Tested before the cue is fetched, so the inventory is left alone outside the window. Day 60
    // with an account 7 days old still records; day 61 does not.
    if (!isInPowerControlWindow())
        return;
    const auto cue = Inventory::getInventory().getEquippedCue();
    // The perfectShot flag picks the event name and is not a parameter; the values are the same
    // under both names. Platform and build are filled in by Initialize, so that has to run first.
    record(perfectShot ? FirebaseInGame::Release_Power_Control_PerfectShot : FirebaseInGame::Release_Power_Control,
           {{"cue", cue->getCueID()},
            {"cue_level", cue->getLevel()},
            {"shot_accuracy", shotAccuracy},
            {"power_used", double{powerUsed}},
            {"platform", m_platform},
            {"build", m_build}});
}

// Takes its values from the application model's current room and records nothing without one, so
// it has to be called while the finished match's room is still current. A WagerIndex of 3 is
// recorded as High.
void AnalyticsManager::FirebaseInGameViewPostMatchPage() {
    if (const auto room = applicationModel().CurrentRoomData)
        recordWithProfile(FirebaseInGame::Viewed_Post_Match_Page, {{"Location", room->RoomId},
                                                                   {"WagerAmount", std::to_string(room->CurrentWager)},
                                                                   {"Case", std::to_string(room->LootBoxId)},
                                                                   {"WagerRate", wagerRateText(room->WagerIndex)}});
}

void AnalyticsManager::FirebaseInGameClickHomePage() {
    record(FirebaseInGame::Click_Home_Page);
}

// Passing through the tutorial queue keeps this step in order with its neighbours: sent through
// record instead, it would be lost before the login and could overtake queued steps after it.
void AnalyticsManager::FirebaseFTUEAimInstructions() {
    SendBasicFTUEFirebase(FirebaseFTUE::Viewed_Aiming_Instructions_S1);
}

void AnalyticsManager::FirebaseFTUEAim() {
    SendBasicFTUEFirebase(FirebaseFTUE::Engaged_with_Aim_S2);
}

void AnalyticsManager::FirebasePowerInstructions() {
    SendBasicFTUEFirebase(FirebaseFTUE::Viewed_Power_Instruction_S3);
}

void AnalyticsManager::FirebaseEngagedWithPower() {
    SendBasicFTUEFirebase(FirebaseFTUE::Engaged_with_power_S4);
}

void AnalyticsManager::FirebaseFTUEFirstTimeHomescreen() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_On_Home_Screen_S4_A);
}

void AnalyticsManager::FirebaseFTUEViewedFirstGame() {
    SendBasicFTUEFirebase(FirebaseFTUE::Viewed_first_game_S5);
}

void AnalyticsManager::FirebaseFTUECompletedFirstGame() {
    SendBasicFTUEFirebase(FirebaseFTUE::Completes_first_game_S6);
}

void AnalyticsManager::FirebaseFTUECollectedReward() {
    SendBasicFTUEFirebase(FirebaseFTUE::Taps_Collect_reward_S7);
}

// Has no repeat check of its own, nor do the milestones below: two calls record two events, which
// is why FTUERequirement stands in front of them.
void AnalyticsManager::FirstTimeCollectionToBronzePromotionOffer() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_Collection_To_Bronze_S8);
}

void AnalyticsManager::SeeFirstTimePromotionOffer() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_Promotion_Offer_S9);
}

void AnalyticsManager::SendAcceptPromotionOfferBuyWithGems() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_Purchase_Promotion_Offer_S10);
}

void AnalyticsManager::FirstTimeShopVisit() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_Shop_Visit_S12);
}

void AnalyticsManager::FirstTimeOpenFreeCase() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_Open_Free_Case_S13);
}

void AnalyticsManager::FirstTimeStartSecondGame() {
    SendBasicFTUEFirebase(FirebaseFTUE::FirstTime_Start_Second_Game_S14);
}

// The offer id is queued together with the event name, so it is still there if the event has to
// wait for a user.
void AnalyticsManager::ClosePromotionOfferWithoutPurchase(std::int64_t shopOfferId) {
    SendBasicFTUEFirebase(FirebaseFTUE::Close_Promotion_Offer_No_Purchase_S11, {{"shop_offer_id", shopOfferId}});
}

// Without a user the popup is only counted, which is enough because the event has no parameters to
// keep. SetLogin later calls this method once per count, so two early popups become two events.
void AnalyticsManager::SendWelcomPopup_01() {
    if (m_userData)
        recordWelcomeStep(FirebaseWW3::F01_View_Welcome_popup);
    else
        ++m_pendingWelcomePopups;
}

// Unlike the popup, this step is not held back: recordWelcomeStep drops it for good if no user is
// present. The same goes for the welcome steps after it.
void AnalyticsManager::SendWelcomeReward_02() {
    recordWelcomeStep(FirebaseWW3::F02_View_Welcome_Reward);
}

void AnalyticsManager::SendDailyRewardCollected_04() {
    recordWelcomeStep(FirebaseWW3::F04_Welcome_collected);
}

void AnalyticsManager::SendViewAiming_05() {
    recordWelcomeStep(FirebaseWW3::F05_View_Aiming);
}

void AnalyticsManager::SendCompleteAiming_06() {
    recordWelcomeStep(FirebaseWW3::F06_Complete_Aiming);
}

void AnalyticsManager::SendViewPowerControl_07() {
    recordWelcomeStep(FirebaseWW3::F07_View_Power);
}

void AnalyticsManager::SendCompletePowerControl_08() {
    recordWelcomeStep(FirebaseWW3::F08_Complete_Power);
}

// Steps 09A and 09B are alternatives for one place in the funnel. The caller has to pick one, as
// neither method checks for the other.
void AnalyticsManager::SendFirstGameWon_09A() {
    recordWelcomeStep(FirebaseWW3::F09a_first_game_won);
}

void AnalyticsManager::SendFirstGameLost_09B() {
    recordWelcomeStep(FirebaseWW3::F09b_first_game_lost);
}

// The reward is recorded under a name that speaks of the Room0 case, so search reports for that
// name; step 11 is its completion.
void AnalyticsManager::SendViewFTUEReward_10() {
    recordWelcomeStep(FirebaseWW3::F10_View_Room0_Case);
}

void AnalyticsManager::SendCompleteFTUEReward_11() {
    recordWelcomeStep(FirebaseWW3::F11_Complete_Room0_Case);
}

void AnalyticsManager::SendViewPromotionBronze_12() {
    recordWelcomeStep(FirebaseWW3::F12_Promote_Bronze);
}

// Separate from FirebaseFTUEFirstTimeHomescreen, which records the home screen in the tutorial
// series and is queued without a user, while this one is dropped.
void AnalyticsManager::SendFirstTimeHomeScreen_13() {
    recordWelcomeStep(FirebaseWW3::F13_FirstTime_Home_Screen);
}

} // namespace quorvel
