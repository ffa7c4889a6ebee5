/*
 * Checks which analytics events go out, when, in what order and with which parameters. The fixture
 * collects what AnalyticsService::EventLogged announces, and the tests vary the order of
 * initialization, login and calls, because an event's fate depends on both steps. Most tests use
 * the shared manager, while those about later runs make a new object to see what outlives the old
 * one.
 */
#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Scheduler.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vOUserData.h"
#include "game/tutorial/FTUERequirement.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public testing::Test, public Tracked {
protected:
    Analytics() {
        AnalyticsService::EventLogged.add(this, [this](const AnalyticsEvent& event) { events.push_back(event); });
    }

    // The user and player records must be in the application model before SetLogin. The id "7" and
    // level 3 come back in the parameters of the purchase test.
    static void logIn(AnalyticsManager& manager) {
        applicationModel().UserData = std::make_shared<vOUserData>(vOUserData{.UserId = "7"});
        applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.Level = 3});
        manager.SetLogin();
    }

    // Initialize alone is not enough: the service is ready one scheduler frame later.
    static void makeReady(AnalyticsManager& manager) {
        manager.Initialize();
        Scheduler::stepFrames(1);
    }

    // Empties the collected events as it reads them, so each check sees just what was logged since
    // the last one.
    std::vector<std::string> takeNames() {
        std::vector<std::string> names;
        std::ranges::transform(std::exchange(events, {}), std::back_inserter(names), &AnalyticsEvent::name);
        return names;
    }

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    std::vector<AnalyticsEvent> events;
};

TEST_F(Analytics, EventsWaitForTheServiceAndKeepTheirOrder) {
    logIn(analytics);
    analytics.Initialize();
    analytics.FirebaseAcceptPolicy();
    analytics.OpenHomeScreen();
    // The player is logged in, yet nothing goes out before the first frame. The held calls then
    // come ahead of the later exit, and opening the home screen accounts for two names.
    EXPECT_THAT(events, IsEmpty());

    Scheduler::stepFrames(1);
    analytics.FirebaseExitApp();
    EXPECT_THAT(takeNames(), ElementsAre("Accept Policy", "Click_Home_Page", "Viewed_Home_Page", "Exit_App"));
}

TEST_F(Analytics, OnlyTutorialEventsWaitForTheLogin) {
    makeReady(analytics);
    analytics.CueSort();
    analytics.FirebaseFTUEAim();
    analytics.SendWelcomPopup_01();
    analytics.SendViewAiming_05();
    logIn(analytics);
    // Four calls were made before the login, but a single name is out once it is done. The aim and
    // power names appear after the next call, in the order of their steps, S2 and S3.
    EXPECT_THAT(takeNames(), ElementsAre("F01_View_Welcome_popup"));
    analytics.FirebasePowerInstructions();
    EXPECT_THAT(takeNames(), ElementsAre("Engaged_with_Aim_S2", "Viewed_Power_Instruction_S3"));
}

TEST_F(Analytics, TheUserComesFirstAndTheProfileLast) {
    makeReady(analytics);
    logIn(analytics);
    Wallet::getWallet().changeBalance(CurrencyType::Chips, 900);
    analytics.ShopBuyGemPackage(4.99F, "80", "5");
    analytics.FirebaseShopClickFreeCase(42);

    // Parameters compare in order: the user, then the purchase's own values, then the profile with
    // the 900 gold from the wallet. The free case event below begins with its own parameter
    // instead of the user.
    const AnalyticsParameters purchase{{"user_id", "7"},      {"GemPurchased", "80"}, {"USDCost", "4.99"},
                                       {"CurrencyCode", "5"}, {"Gold_Balance", 900},  {"Gem_Balance", 0},
                                       {"Player_Level", 3},   {"Number_Of_Cues", 0}};
    EXPECT_EQ(events.at(0), (AnalyticsEvent{"Confirm_Purchase", purchase}));
    EXPECT_EQ(events.at(1).parameters.at(0), (AnalyticsParameter{"Case", 42}));
}

TEST_F(Analytics, PowerControlIsMeasuredForSixtyDaysOnNewAccounts) {
    // Milliseconds in a day. The type is 64 bits wide because 60 days make 5,184,000,000, which is
    // past the range of a 32-bit int.
    constexpr std::int64_t day = 86'400'000;
    // Both limits are inclusive: day 60 at age 7 is sent, while day 61 or age 8 is enough to stop
    // it. Each row stores its start date before it makes a manager, and the fixture hears that
    // manager too, as the events pass through the service.
    for (const auto& [days, age, sent] : {std::tuple{60, 7, true}, {61, 0, false}, {1, 8, false}}) {
        Preferences::setInt("startDateVersion", 1);
        Preferences::setString("startDate", dateText::utc(Clock::utcMillis() - days * day));
        AnalyticsManager run;
        makeReady(run);
        logIn(run);
        run.PlayerAge = age;
        run.FirebaseInGameReleasePowerControl(true, "Green", 0.5F);
        EXPECT_EQ(takeNames().size(), sent ? 1U : 0U) << "day " << days << ", age " << age;
    }
}

TEST_F(Analytics, AMilestoneIsReportedOnceAndOnlyWhenItsConditionHolds) {
    makeReady(analytics);
    logIn(analytics);
    analytics.OpenShopScreen();
    analytics.OpenShopScreen();
    EXPECT_THAT(takeNames(), ElementsAre("Click_Shop_Page", "FirstTime_Shop_Visit_S12", "Viewed_Shop_Page",
                                         "Click_Shop_Page", "Viewed_Shop_Page"));

    // A new object stands for the next start of the game. It does not report the shop visit again,
    // so that milestone is remembered outside the object.
    FTUERequirement nextRun;
    const vODivisionData silver{.DivisionId = 3};
    nextRun.FirstTimeShopVisit();
    nextRun.SendAcceptPromotionOfferBuyWithGems(5001);
    nextRun.SeeFirstTimePromotionOffer(3, 4);
    nextRun.FirstTimeStartSecondGame();
    nextRun.FirstTimeCollectionToBronzePromotionOffer(&silver);
    EXPECT_THAT(takeNames(), IsEmpty());

    nextRun.SendAcceptPromotionOfferBuyWithGems(5000);
    nextRun.SeeFirstTimePromotionOffer(0, 2);
    // The same two calls that were silent above now report: 5000 instead of 5001 gems, and 0 and 2
    // instead of 3 and 4. The names follow the order of the calls, S10 before S9, not the step
    // numbers.
    EXPECT_THAT(takeNames(), ElementsAre("FirstTime_Purchase_Promotion_Offer_S10", "FirstTime_Promotion_Offer_S9"));
}

} // namespace
} // namespace quorvel
