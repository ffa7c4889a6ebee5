/*
 * Decides at login whether the tutorial still has to run, and launches its match. The login reply
 * is only noted; the profile reply then lets checkFTUE judge it, which either completes the
 * tutorial or asks for the match. That request becomes a task that waits for the judged login, the
 * cue and the practice room before it switches to the game scene. The current state and the
 * finished flag are shared with FTUEApplicationView, which moves the state on through
 * SetFTUEStates.
 */
#include "game/tutorial/FTUEModule.h"

#include "base/Instances.h"
#include "engine/app/Application.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/login/LoginTools.h"
#include "game/login/StartupWatch.h"
#include "game/match/GameScript.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/shell/UnplayedMatch.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "platform/Preferences.h"

namespace quorvel {

namespace {

constexpr std::string_view FINISHED_FTUE = "finishedFtue";
constexpr int secondsPerDay = 86'400;
constexpr std::int64_t tutorialCue = 1;
constexpr int tutorialEntryFee = 50;
constexpr double setupTimeoutSeconds = 100;
constexpr double setupPollMs = 500;

// Both parts must be there before enterPracticeRoom runs, since it uses them without a test.
bool isPracticeRoomKnown() {
    const auto& practice = applicationModel().PracticeRoom;
    return practice && practice->CurrentRoom;
}

void enterPracticeRoom() {
    ApplicationModel& model = applicationModel();
    vOLocationData& practice = *model.PracticeRoom;
    practice.EntryFee = tutorialEntryFee;
    const RoomPtr room = practice.CurrentRoom;

    // Room data that already exist are reused and overwritten field by field, so other holders of
    // the pointer see the practice room too.
    if (!model.CurrentRoomData)
        model.CurrentRoomData = std::make_shared<vORoomData>();
    vORoomData& data = *model.CurrentRoomData;
    data.Name = practice.Name;
    data.GameType = GameType::Normal;
    data.EntryFee = practice.EntryFee;
    data.RoomId = std::to_string(room->getRoomID());
    data.RoomName = practice.RoomName;
    data.ImagePath = practice.ImagePath;
    data.Room = room;
    data.IsBoosterActive = false;
    // Without a current wager, a default one supplies the time.
    data.TimeBeforeBot = static_cast<float>(practice.CurrentWager.value_or(Wager{}).getTimeBeforeBot());

    std::vector<int> amounts;
    for (const Wager& wager : room->getWagers())
        amounts.push_back(wager.getWagerAmount());
    RoomManager::getRoomManager().setCurrentRoom(room->getRoomID(), std::move(amounts), 0);
}

void abandonSetup(std::int64_t cueId) {
    QuorvelLogger::LogError("The tutorial match cannot start: cue {} or the practice room is missing", cueId);
    // Home is ready below the loader; the next login tries the tutorial again.
    finishLoginProgress();
    UnplayedMatch::showSetupIssue();
}

} // namespace

FTUEModule& FTUEModule::GetInstance() {
    return instanceOf<FTUEModule>();
}

FTUEModule::FTUEModule() {
    // Subscribed on construction, so the finished flag can follow a login even before Initialize
    // has run.
    MessagePropegator2::LoungeLoginOKFirst.add(
        this, [this](const LoginRecord& login) { HasFinishedFTUE = login.completedFtue; });
}

bool FTUEModule::FTUEIsFinished() const {
    // The simulation switch affects only callers of this method; code that reads HasFinishedFTUE
    // directly does not see it.
    return !features().m_simulateFTUEOngoing && HasFinishedFTUE;
}

void FTUEModule::Initialize() {
    // A second call would otherwise clear the finished flag again after a login had set it.
    if (std::exchange(m_initialize, true))
        return;
    if (!Preferences::hasKey(FINISHED_FTUE))
        Preferences::setInt(FINISHED_FTUE, 0);
    HasFinishedFTUE = false;
    MessagePropegator2::LoungeLoginOK.add(this, &FTUEModule::loungeLoginOK);
    MessagePropegator2::UserProfile.add(this, &FTUEModule::checkFTUE);
}

void FTUEModule::SetFTUEStates(FTUEStates state) {
    // Once the tutorial is finished the state is frozen, so even BreakOff no longer resets it to
    // NONE.
    if (!HasFinishedFTUE)
        currentState = state;
}

void FTUEModule::BreakOff() {
    SetFTUEStates(FTUEStates::NONE);
    if (m_ftueAppView)
        m_ftueAppView->Hide();
}

void FTUEModule::loungeLoginOK(const LoginRecord& login) {
    m_nSecondsSinceCreated = login.secondsSinceCreated;
    m_bCompletedFtue = login.completedFtue;
    m_nDivisionID = login.divisionID;
    // Holds back a waiting match start until checkFTUE has judged this new login.
    m_hasCheckedLogin = false;
    QuorvelLogger::Log("login ok has completed ftue: {}", m_bCompletedFtue);
}

void FTUEModule::checkFTUE() {
    m_hasCheckedLogin = true;
    HasFinishedFTUE = m_bCompletedFtue;
    // Whole days, rounded down: 200,000 seconds give 2.
    AnalyticsManager::Instance().PlayerAge = m_nSecondsSinceCreated / secondsPerDay;
    if (HasFinishedFTUE) {
        QuorvelLogger::Log("check completed");
        // No interstitial in the run that saw the tutorial.
        IsEligibleForInterstitial = IsEligibleForInterstitial || currentState == FTUEStates::NONE;
        InGameControlsUnlocked = true;
        return;
    }

    QuorvelLogger::Log("has not completed");
    const bool isUnderWay = currentState != FTUEStates::NONE;
    if (!isUnderWay)
        InGameControlsUnlocked = false;
    // Age ends even a tutorial under way, while the division ends only one that has not begun.
    // Exactly 86,400 seconds still counts as young enough, 86,401 does not; a new player in
    // division 2 is done at once, one in division 1 goes on.
    const bool isTooOld = m_nSecondsSinceCreated > secondsPerDay;
    if (isTooOld || (!isUnderWay && m_nDivisionID > 1)) {
        QuorvelLogger::Log(isTooOld ? "set completed after 24h" : "division is higher than 1");
        IsEligibleForInterstitial = true;
        CompleteFTUE();
    } else if (!isUnderWay && !features().m_FTUEWW3_isOn) {
        // Reached only when no tutorial is under way, so a repeated profile reply in the middle of
        // one starts no other match.
        QuorvelLogger::Log("ProcessStartFTUEWW3");
        ProcessStartFTUEGame(tutorialCue);
    }
}

void FTUEModule::ProcessStartFTUEGame(std::int64_t cueId) {
    // The state stays `NONE` until the match is on screen, so that alone would let a second request through.
    if (m_start.isRunning() || PreloaderManager::Instance().IsInGame)
        return;
    // Zero stands for the cue equipped at the time of the request.
    m_start = CheckAndStartFTUEGame(cueId != 0 ? cueId : Inventory::getInventory().getEquippedCue()->getCueID());
}

Task FTUEModule::CheckAndStartFTUEGame(std::int64_t cueId) {
    Inventory& inventory = Inventory::getInventory();
    StartupWatch& watch = StartupWatch::Instance();
    double startTime = Clock::time();
    bool isInventoryAwaited = false;
    // The daily reward may ask before the profile has let the check judge this login, which can end the tutorial.
    while (!m_hasCheckedLogin || !inventory.findCue(cueId) || !isPracticeRoomKnown()) {
        // Lost cues or rooms come again with a fresh login, which the watch sees to.
        const bool hasInventory = inventory.getOwnedCues() > 0 && isPracticeRoomKnown();
        // The loop polls every 500 ms, and the exchange keeps it from announcing the same wait at
        // each turn.
        if (!hasInventory && !std::exchange(isInventoryAwaited, true))
            watch.expect(StartupStep::Inventory);
        if (hasInventory && std::exchange(isInventoryAwaited, false))
            watch.arrived(StartupStep::Inventory);
        // The time-out is for what no fresh login mends, so it stands still while the watch is at work.
        if (watch.isHolding())
            startTime = Clock::time();
        // Measured from the last poll at which the watch was holding: if it lets go after 30
        // seconds, the setup is given up about 130 seconds after the request.
        if (Clock::time() - startTime > setupTimeoutSeconds) {
            abandonSetup(cueId);
            co_return;
        }
        co_await delay(setupPollMs);
    }
    // The loop can end on the very poll that finds the inventory, before its body reports the
    // arrival, so the open wait is closed here.
    if (isInventoryAwaited)
        watch.arrived(StartupStep::Inventory);
    // Tested after the wait and before the cue changes, so a tutorial that ended meanwhile leaves
    // the player's equipped cue as it was.
    if (HasFinishedFTUE)
        co_return;
    QuorvelLogger::Log("CheckAndStartFTUEGame:{}", cueId);
    inventory.setEquippedCue(inventory.findCue(cueId));
    StartFTUEGame();
}

void FTUEModule::StartFTUEGame() {
    IsEligibleForInterstitial = false;
    finishLoginProgress();
    // Relies on the practice room found by the waiting loop; nothing suspends between that test
    // and this call.
    enterPracticeRoom();
    HomeSequenceManager::GetInstance().GoingToGame();
    GameScript::setGameLaunchParameters_FTUE_Tutorial();
    QuorvelLogger::Log("Switch to Game!");
    PreloaderManager::Instance().LoadScene(PreloaderManager::gameScene);
    // Takes over from the running task as the guard in ProcessStartFTUEGame, since that task ends
    // right after this.
    PreloaderManager::Instance().IsInGame = true;
}

void FTUEModule::CompleteFTUE() {
    // Without a lounge communicator the end is noted only in the flags below.
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->setCompletedFTUE();
    FTUEModule& tutorial = GetInstance();
    tutorial.HasFinishedFTUE = true;
    // Or the next profile reply would bring back what the login said.
    tutorial.m_bCompletedFtue = true;
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->EnableLootOpening();
}

void FTUEModule::PassObjectReference(const Ref<SceneObject>& cardGameObject, FTUEStates state) const {
    // Without an overlay the reference is dropped, not kept for later.
    if (m_ftueAppView)
        m_ftueAppView->ObjectReference(cardGameObject, state);
}

} // namespace quorvel
