/*
 * Gives developers a panel of buttons that trigger offers, interstitials, cue cases, sounds,
 * league dialogs, daily rewards and notifications with test data. The first panel to wake with the
 * developer switch on registers itself in a shared record, and others destroy themselves. That
 * record also keeps the log text, so messages can be added with or without a panel, and a
 * registered panel redraws its field after each one. Handlers are bound by name from a table, and
 * many of them toggle the panel's content around the test they start.
 */
#include "game/devtools/FeatureTestModule.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/daily/DailyRewardManager.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/home/services/NotificationManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/dialogs/LeagueDialogRequests.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/shell/CoreManager.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/shop/offers/PromotionOfferModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/sound/AudioManager.h"

#include <fmt/format.h>

#include <charconv>

namespace quorvel {

REGISTER_COMPONENT(FeatureTestModule);

namespace {

// Kept apart from the component so that the text exists before a panel wakes and is there for it
// to show later.
struct DeveloperLog {
    std::string text;
    Ref<FeatureTestModule> panel;
};

DeveloperLog& developerLog() {
    return tindral::instanceOf<DeveloperLog>();
}

constexpr std::int64_t testCueCase = 9017;
constexpr int delayedInterstitialMilliseconds = 5000;
constexpr std::int64_t testNotificationDelay = 60000;
constexpr std::string_view caseMusic = "bgm_caseopeningsequence_loop";

// What differs from one league test to the next. The handlers fill it by position, so a change in
// the order of the fields has to be made in each of their lists too.
struct LeagueTest {
    DialogId dialog;
    const char* divisionName;
    int divisionId;
    std::int64_t lootCase;
    bool resourceOnly;
    const char* title;
    PromotionType movement;
};

/// The league dialogs as a promotion or a new cycle would show them, with test data and 8800 gold.
void openLeagueTest(const LeagueTest& test, std::string closeLine = {}) {
    auto division = std::make_shared<vODivisionData>();
    division->DivisionName = test.divisionName;
    division->DivisionId = test.divisionId;
    division->PromotionLootCaseId = test.lootCase;
    division->IsResourceOnly = test.resourceOnly;
    // Amounts are set only for a prize of resources; otherwise both keep the defaults of the
    // record.
    if (test.resourceOnly) {
        division->PromotionGemPrize = 0;
        division->PromotionGoldPrize = 8800;
    }
    // The division is moved into the payload, so it must be filled completely before this point.
    ZorvenleaguePayload payload{.LeaderboardData = std::make_shared<vOLeaderboardData>(),
                                .DivisionData = std::move(division),
                                .DialogType = test.dialog,
                                .PromotionType = test.movement,
                                .Title = test.title};
    // The callback takes over the text itself, since a reference to the parameter would dangle
    // once this function returns. An empty line logs nothing.
    LeagueDialogRequests::open(std::move(payload), [line = std::move(closeLine)] {
        if (!line.empty())
            tindral::Log::info(line);
    });
}

} // namespace

// Empty until a panel has registered, which does not happen without the developer switch, so
// callers have to check it.
Ref<FeatureTestModule> FeatureTestModule::Instance() {
    return developerLog().panel;
}

const std::string& FeatureTestModule::logs() {
    return developerLog().text;
}

// Writes to the ordinary log as well as to the panel's text. Other messages in this code go
// straight to the ordinary log and do not appear on the panel.
void FeatureTestModule::AddLog(std::string_view message) {
    tindral::Log::info(message);
    DeveloperLog& log = developerLog();
    log.text.append(message);
    log.text += '\n';
    if (log.panel)
        log.panel->showLog();
}

const std::vector<std::string_view>& FeatureTestModule::soundNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string_view> names{"sfx_case_drop",
                                                     "sfx_copy_medium",
                                                     "sfx_case_open_1",
                                                     "sfx_copy_small",
                                                     "sfx_case_open_2",
                                                     "sfx_gems.mov",
                                                     "sfx_case_shimmer_2",
                                                     "sfx_gems",
                                                     "sfx_case_shimmer_loop",
                                                     "sfx_rarity_common_uncommon",
                                                     "sfx_coins(1)",
                                                     "sfx_rarity_epic",
                                                     "sfx_coins",
                                                     "sfx_rarity_legendary",
                                                     "sfx_copy_large",
                                                     "sfx_rarity_rare"};
    return names;
}

std::string_view FeatureTestModule::notificationBody(int n) {
    // From the third day on, zero-width spaces go ahead of the text, as the phone's tray expects them.
    static constexpr std::string_view bodies[] = {
        "Welcome to Tindral! 🎉 Your Day 1 Reward is here. A new prize awaits you every day this week!",
        "🏆 Your Day 2 Welcome Reward is here! Don't break your streak.",
        "\u200BYou're on a roll! 🎱 Your Day 3 prize is ready on the table. What could it be today?",
        "\u200BHalfway there! 📈 The rewards get better every day. Claim your Day 4 bonus now!",
        "\u200BNice shot! That's 5 days in a row. 💪 Your special Day 5 reward is waiting for you.",
        "\u200BAlmost there... 👀 A huge prize is coming tomorrow! Grab your Day 6 reward now.",
        "\u200B\u200BYou did it! ✨ Claim your FINAL and biggest Welcome Reward now. You're a true Tindral!",
    };
    // The index starts at 0, so 2 gives the Day 3 text. Numbers outside the range take the nearest
    // end: -1 gives Day 1 and 9 gives Day 7.
    return bodies[std::clamp(n, 0, 6)];
}

void FeatureTestModule::bind(Binder& scene) {
    scene.field("content", content);
    scene.field("myInputField", myInputField);
    scene.field("logSection", logSection);
    scene.field("logField", logField);
    // The names are the ones the scene uses for its buttons. A new button without an argument
    // needs a row here, or the scene cannot reach its method.
    const std::pair<const char*, void (FeatureTestModule::*)()> buttons[] = {
        {"OnClickShow", &FeatureTestModule::OnClickShow},
        {"ToggleLog", &FeatureTestModule::ToggleLog},
        {"OnClickOneTimeOffer", &FeatureTestModule::OnClickOneTimeOffer},
        {"OTOLaunch", &FeatureTestModule::OTOLaunch},
        {"OTOBreakCeiling", &FeatureTestModule::OTOBreakCeiling},
        {"OTOBreakFloor", &FeatureTestModule::OTOBreakFloor},
        {"TestOTOPopup", &FeatureTestModule::TestOTOPopup},
        {"OTOPromotion", &FeatureTestModule::OTOPromotion},
        {"OnClickInterstitial", &FeatureTestModule::OnClickInterstitial},
        {"TestDoneInterstitial", &FeatureTestModule::TestDoneInterstitial},
        {"DelayedOpenInterstitial", &FeatureTestModule::DelayedOpenInterstitial},
        {"GetStartUp", &FeatureTestModule::GetStartUp},
        {"DoneInput", &FeatureTestModule::DoneInput},
        {"OpenCueCase", &FeatureTestModule::OpenCueCase},
        {"ForceOpenCueCase", &FeatureTestModule::ForceOpenCueCase},
        {"PlayRandomSFX", &FeatureTestModule::PlayRandomSFX},
        {"PlayRandomLoopSFX", &FeatureTestModule::PlayRandomLoopSFX},
        {"PlayBGM", &FeatureTestModule::PlayBGM},
        {"PromotionTest", &FeatureTestModule::PromotionTest},
        {"PromotionInMaster", &FeatureTestModule::PromotionInMaster},
        {"DemotionStagnant", &FeatureTestModule::DemotionStagnant},
        {"PromotionIndex0", &FeatureTestModule::PromotionIndex0},
        {"PromotionIndex1", &FeatureTestModule::PromotionIndex1},
        {"PromotionIndex2And3", &FeatureTestModule::PromotionIndex2And3},
        {"DemotionDivisionId", &FeatureTestModule::DemotionDivisionId},
        {"OnClickPlayerLevelUp", &FeatureTestModule::OnClickPlayerLevelUp},
        {"TestDailyLoginReward", &FeatureTestModule::TestDailyLoginReward},
        {"TestDailyRewardClaim", &FeatureTestModule::TestDailyRewardClaim},
        {"TestScheduleNotification", &FeatureTestModule::TestScheduleNotification},
    };
    for (const auto& [name, method] : buttons)
        scene.handler(name, method);
}

void FeatureTestModule::onWake() {
    // The panel is a developer's tool: the developer switch decides whether it appears at all. Without it, or as a
    // second panel, it takes no part in anything, and goes rather than stay hidden: its few hundred items would cost
    // every collection of the script engine.
    canTestFeature = features().m_developerKeys;
    if (developerLog().panel || !canTestFeature) {
        // Leaves before registering, so a rejected panel never replaces the one in the shared
        // record.
        object()->destroy();
        return;
    }
    // From here on AddLog can reach this panel, and onStart recognizes it as the one to keep.
    developerLog().panel = Ref<FeatureTestModule>(this);
}

void FeatureTestModule::onStart() {
    // Turns away a panel that was rejected on waking, should its start still be run.
    if (developerLog().panel.get() != this)
        return;
    setActive(false);
    if (canTestFeature)
        setActive(true);
    // Brings both sections in line with the flags, whatever state the scene gave them.
    content->setActive(isOn);
    logSection->setActive(m_logOn);
}

void FeatureTestModule::showLog() const {
    // The field is optional in the scene. The whole text is set anew each time, so a missed update
    // is made good by the next one.
    if (logField)
        logField->setPlainText(developerLog().text);
}

void FeatureTestModule::OnClickShow() {
    isOn = !isOn;
    content->setActive(isOn);
}

void FeatureTestModule::ToggleLog() {
    m_logOn = !m_logOn;
    logSection->setActive(m_logOn);
    // Redraws on hiding as well as on showing, so the section is up to date when it opens.
    showLog();
}

void FeatureTestModule::OTOLaunch() {
    OneTimeOfferModule& offers = OneTimeOfferModule::Instance();
    offers.TestBreakFloorAndCeiling();
    offers.AssesOneTimeOfferTest();
}

void FeatureTestModule::OTOBreakCeiling() {
    OneTimeOfferModule::Instance().TestBreakFloorAndCeiling();
}

void FeatureTestModule::OTOBreakFloor() {
    OneTimeOfferModule::Instance().TestBreakFloorAndCeiling();
}

void FeatureTestModule::TestOTOPopup() {
    OneTimeOfferModule::Instance().TestPopup();
}

void FeatureTestModule::OTOPromotion() {
    // A toggle, not a close: it hides the content if it is open and shows it if it is hidden. The
    // other handlers that call OnClickShow work the same way.
    OnClickShow();
    PromotionOfferModule::Instance().TestPromotionOffer2();
}

void FeatureTestModule::OnClickInterstitial() {
    tindral::Log::info("TEST interstitial: clicked interstitial");
    CoreManager::GetInterstitialManager().TestOpenInterstitial();
}

void FeatureTestModule::TestDoneInterstitial() {
    tindral::Log::info("TEST interstitial: done interstitial");
}

void FeatureTestModule::DelayedOpenInterstitial() {
    // Starts the task and returns at once, so the button does not hold up the game during the
    // wait.
    delayedInterstitial();
}

Task FeatureTestModule::delayedInterstitial() {
    co_await delay(delayedInterstitialMilliseconds);
    // The manager is looked up after the 5 seconds, not before, so no reference to it has to stay
    // valid across the wait.
    CoreManager::GetInterstitialManager().LaunchInterstitialTest();
}

void FeatureTestModule::GetStartUp() {
    for (const auto& cue : Inventory::getInventory().getCuesOwned())
        tindral::Log::info(fmt::format("GetStartUp: Cue: CueID:{}, owned{}", cue->getCueID(), cue->getCueCards()));
}

void FeatureTestModule::DoneInput() {
    const std::string text = myInputField->text();
    tindral::Log::info("Test: myInputField:" + text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number that fits an int: "42" is taken, while "42a", " 42", an
    // empty text or 99999999999 leave the earlier value in place.
    if (error == std::errc{} && end == text.data() + text.size() && !text.empty())
        cuecaseId = number;
}

void FeatureTestModule::OpenCueCase() {
    tindral::Log::info("Test: OpenCueCase");
    CueCaseManager::getCueCaseManager().openCueCase(testCueCase);
}

void FeatureTestModule::ForceOpenCueCase() {
    // Does nothing while there is no monitor.
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->OpenCueCaseForFTUE();
}

void FeatureTestModule::playRandomSound(bool loop) {
    const auto& names = soundNames();
    // The bound follows the size of the list, so names can be added freely; the 16 present ones
    // give indexes from 0 to 15.
    const std::string_view name = names[tindral::Random::shared().range(0, static_cast<int>(names.size()))];
    tindral::Log::info(name);
    AudioManager::Instance().PlaySfx(name, loop, false);
}

void FeatureTestModule::PlayBGM() {
    AudioManager& audio = AudioManager::Instance();
    // Music at volume 0 could not be heard, so a muted player is set to full volume first; any
    // other volume is kept.
    if (audio.BgmVolume() <= 0)
        audio.SetBgmVolume(1);
    // A track that is already playing is told to fade out before the same one is started again
    // with a fade-in.
    if (audio.IsAudioPlaying(caseMusic))
        audio.StopWithFade(caseMusic, 0.25F);
    audio.PlayWithFadeInBgm(caseMusic, true, 0.5F);
}

void FeatureTestModule::PromotionTest() {
    OnClickShow();
    // The one league test with a loot case, 113; the others pass 0. It has no title and logs
    // nothing on closing.
    openLeagueTest({DialogId::ZorvenleaguePlayerPromotionDialog, "HERETIC", 3, 113, true, "", PromotionType::None});
}

void FeatureTestModule::PromotionInMaster() {
    OnClickShow();
    openLeagueTest(
        {DialogId::ZorvenleaguePlayerStatusDialog, "TEST", 3, 0, true, "YOU HAVE BEEN PROMOTED!", PromotionType::None});
}

void FeatureTestModule::DemotionStagnant() {
    OnClickShow();
    // Not a prize of resources, so the gold and gem amounts are left unset here.
    openLeagueTest({DialogId::ZorvenleaguePlayerStatusDialog, "HERETIC", 0, 0, false, "A NEW LEAGUE HAS BEGUN!",
                    PromotionType::None});
}

void FeatureTestModule::PromotionIndex0() {
    OnClickShow();
    // The three tests of this dialog pass a movement other than None, and a line that shows in the
    // log when their callback has run.
    openLeagueTest({DialogId::ZorvenleaguePlayerStatusDialogV2, "FIRST PROMOTION", 3, 0, true,
                    "YOU HAVE BEEN PROMOTED!", PromotionType::FirsTime},
                   "Callback PromotionIndex0!");
}

void FeatureTestModule::PromotionIndex1() {
    OnClickShow();
    openLeagueTest({DialogId::ZorvenleaguePlayerStatusDialogV2, "SUBSEQUENT PROMOTION", 3, 0, true,
                    "YOU HAVE BEEN PROMOTED!", PromotionType::Succeeding},
                   "Callback PromotionIndex1!");
}

void FeatureTestModule::PromotionIndex2And3() {
    OnClickShow();
    // One test stands for both indexes, with Demotion as its movement.
    openLeagueTest({DialogId::ZorvenleaguePlayerStatusDialogV2, "DEMOTION", 2, 0, true, "A NEW LEAGUE HAS BEGUN!",
                    PromotionType::Demotion},
                   "Callback PromotionIndex 2 and 3!");
}

void FeatureTestModule::DemotionDivisionId() {
    tindral::Log::info("DemotionDivisionId");
    LeagueDataManager& league = LeagueDataManager::Instance();
    const auto& own = league.GetPlayerData();
    // The player's own record comes first; without one the league's current division is used. From
    // division 4 the test reports a move from 4 to 3.
    const std::int64_t division = own ? own->DivisionId : league.GetDivisionId();
    league.TestDemotion(division, division - 1);
}

void FeatureTestModule::OnClickPlayerLevelUp() {
    OnClickShow();
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->TestPlayerLevelUp(99, 50, 50);
}

void FeatureTestModule::TestDailyLoginReward() {
    DailyRewardManager& daily = CoreManager::Instance().GetDailyRewardManager();
    daily.OnOpenDailyRewardDialog(daily.GetDailyRewardInfo(), {});
    // Toggled after the dialog has been requested, while the league tests toggle first.
    OnClickShow();
}

void FeatureTestModule::TestDailyRewardClaim() {
    const auto* cue = CueListImageResource::Database::GetCueByBundleId(3);
    // An unknown bundle ends the test before anything is closed or toggled, so the screen stays as
    // it was.
    if (!cue)
        return;
    // The login dialog goes first, so that the claimed reward does not open while it is still up.
    DialogManager::GetInstance()->SafeClose(DialogId::LoginDailyRewardsDialog);
    CoreManager::Instance().GetDailyRewardManager().OpenClaimedDailyReward(3, cue->CueCategory, false, false, 10);
    OnClickShow();
}

void FeatureTestModule::TestScheduleNotification() {
    // Draws one of the seven texts, from index 0 to 6.
    const int n = tindral::Random::shared().range(0, 7);
    NotificationManager::Instance().SendNotification("Daily Rewards", std::string(notificationBody(n)), "test",
                                                     testNotificationDelay);
}

} // namespace quorvel
