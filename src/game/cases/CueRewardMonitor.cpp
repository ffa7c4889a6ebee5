/*
 * Queues granted cue cases and sends them to CueCaseManager one at a time, driven by a step that
 * runs each frame. A request moves from m_pendingRequestList to m_currentPendingObject, its answer
 * comes back through the manager's callbacks, and Claim, run when the case's dialog closes or the
 * request is given up, frees the monitor for the next. m_isProcessingLootCase is set when a
 * request is taken and m_hasOpenModal when its contents are being shown, so the first without the
 * second means a request still unanswered. Refusals, a closed connection and the answer timer test
 * that pair before they end a request.
 */
#include "game/cases/CueRewardMonitor.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/ui/LastingInstance.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(CueRewardMonitor);

namespace {

// The granted case moves over at the 250th frame and is opened on the next, so a monitor that stays idle this long
// has no case coming for the room.
constexpr double roomCaseCheckMs = 1000;
// Ten checks in a row at 1000 ms make about ten seconds of unbroken idleness.
constexpr int roomCaseIdleChecks = 10;
// The lounge answers an opening or a claim at once; the post-match sequence and every later case wait for it.
constexpr double answerWaitMs = 10'000;

// While one of these screens shows, step starts no request unless the game-over overlay is up.
// "None" is the value CurrentScreen starts with, so nothing opens before the first screen change
// arrives.
bool holdsRequests(std::string_view screen) {
    return screen == "LoginScreen" || screen == "None" || screen == "MatchMakingScreen" || screen == "GameScreen";
}

} // namespace

void CueRewardMonitor::bind(Binder& scene) {
    scene.field("_allowUpdateLog", _allowUpdateLog);
}

void CueRewardMonitor::onWake() {
    // An instance turned down here never subscribes, and its m_didAddListener stays false, so its
    // onDestroy leaves the manager's listeners alone.
    if (becomeLastingInstance(*this))
        Initialize();
}

void CueRewardMonitor::onDestroy() {
    if (m_didAddListener)
        CueCaseManager::getCueCaseManager().removeListener(this);
}

void CueRewardMonitor::Initialize() {
    applicationModel().BroadCastLocalAction.add(this, &CueRewardMonitor::OnReceiveLocalSignal);
    MessagePropegator2::Level.add(this, &CueRewardMonitor::OnPlayerLevelUp);
    if (!std::exchange(m_didAddListener, true))
        CueCaseManager::getCueCaseManager().addListener(this);
}

// A ChangeScreen without a payload matches neither branch and leaves CurrentScreen as it was. A
// closed connection ends only an unanswered request; once a dialog is up, its own claim does that.
void CueRewardMonitor::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::ChangeScreen && signal.Payload)
        CurrentScreen = std::string(nameOf(signal.Payload->Name));
    else if (signal.EventType == LocalEvents::ConnectionClosed && m_isProcessingLootCase && !m_hasOpenModal)
        abandonRequest("the connection closed");
}

// The id is logged and kept in the request but not sent, since claimFreeCueCase takes none. The
// case that comes back may carry another id, which PreProcessOpenCueCase allows for.
void CueRewardMonitor::ClaimFreeLootCaseFromShop(std::int64_t cuecaseId, Action<> shopCallback) {
    if (shopCallback)
        m_shopCallback = std::move(shopCallback);
    QuorvelLogger::Log("FreeLootcase Id: Received:{0}", cuecaseId);
    m_pendingRequestList.push_back(PendingRequest{.MyIntent = Intent::OpenLootBox,
                                                  .CuecaseId = cuecaseId,
                                                  .StateOfLootCase = StateOfLootCase::GotFreeLootcaseFromTheShop});
}

void CueRewardMonitor::ClaimFreeLootCaseFromExternalSources() {
    m_pendingRequestList.push_back(PendingRequest{.MyIntent = Intent::OpenLootBox,
                                                  .StateOfLootCase = StateOfLootCase::GotFreeLootcaseFromOtherSources});
}

// Held dialogs come first, and a frame that opens one does nothing else. The overlay is tested
// before the screen, so requests go out under it even on GameScreen; their answers are then parked
// by parkWhileOverlay.
void CueRewardMonitor::step() {
    if (!lootboxQueue.empty() && !m_pauseLootOpening) {
        ProcessNextLootbox();
        return;
    }
    // True on the 250th counted frame, the 500th and so on. Frames that returned above for a held
    // dialog are not counted.
    if (++m_count % m_countMax == 0)
        StackUnclaimedLootCase();
    if (OnGameOverOverlay) {
        RequestToOpenLootCase();
        return;
    }
    if (holdsRequests(CurrentScreen))
        return;
    RequestToOpenLootCase();
    runDeveloperKeys();
}

void CueRewardMonitor::EarmarkProgressionCompletion() {
    m_roomProgressComplete = true;
    // A second call while the wait runs only sets the flag again; one routine serves both.
    if (!m_roomCaseWait.isRunning())
        m_roomCaseWait = startRoutine(awaitRoomCase());
}

bool CueRewardMonitor::isIdle() const {
    return !m_currentPendingObject && !m_isProcessingLootCase && !m_hasOpenModal && m_pendingRequestList.empty() &&
           lootboxQueue.empty() && !CueCaseManager::getCueCaseManager().hasCasesOnTheWay();
}

// Stands in for a claim that never comes. The loop ends by itself once Claim has taken the flag.
Routine CueRewardMonitor::awaitRoomCase() {
    int idleChecks = 0;
    while (m_roomProgressComplete) {
        co_await delay(roomCaseCheckMs);
        idleChecks = isIdle() ? idleChecks + 1 : 0;
        // The exchange is reached only after ten idle checks. If Claim cleared the flag during the
        // delay it yields false and nothing is broadcast, so one earmark is not answered both here
        // and there.
        if (idleChecks < roomCaseIdleChecks || !std::exchange(m_roomProgressComplete, false))
            continue;
        QuorvelLogger::LogWarning("CueRewardMonitor: the room's case never came.");
        applicationModel().BroadcastAnimationEvents(
            {"", LocalEvents::AnimationEventRewardClaimForFullCompletionOfRoomDone, {}, NavigationButtonId::None});
    }
}

// Empties the manager's unclaimed cases in one call, so several requests may be added at once.
// They are not marked IsOpened: each is still sent through openCueCase when its turn comes.
void CueRewardMonitor::StackUnclaimedLootCase() {
    auto& cases = CueCaseManager::getCueCaseManager();
    while (std::optional<quorvel::CueCase> unclaimed = cases.takeUnclaimedCueCase()) {
        const std::int64_t id = unclaimed->m_nCueCaseID;
        m_pendingRequestList.push_back(PendingRequest{.MyIntent = Intent::OpenLootBox,
                                                      .CuecaseId = id,
                                                      .CueCase = std::move(*unclaimed),
                                                      .StateOfLootCase = StateOfLootCase::GotFromUnclaimedLootCase});
    }
}

DialogId CueRewardMonitor::openingDialog() {
    return features().m_isZorvenleagueOn ? DialogId::LootBoxOpeningDialogZorvenleague : DialogId::LootBoxOpeningDialog;
}

void CueRewardMonitor::RequestToOpenLootCase() {
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    if (_allowUpdateLog) {
        QuorvelLogger::Log("CM: is cues dialog open:{0} ", dialogs && dialogs->IsDisplayed(DialogId::CuesDialog));
        QuorvelLogger::Log("CM: is rankup dialog open:{0} ",
                           dialogs && dialogs->IsDisplayed(DialogId::RankupAnimationDialog));
        QuorvelLogger::Log("CM: Pending Count:{0} ", m_pendingRequestList.size());
        QuorvelLogger::Log("CM: m_isProcessingLootCase:{0} ", m_isProcessingLootCase);
        QuorvelLogger::Log("CM: m_hasOpenModal:{0} ", m_hasOpenModal);
        QuorvelLogger::Log("CM: m_currentPendingObject is null:{0} ", !m_currentPendingObject);
    }
    if (dialogs &&
        (dialogs->IsDisplayed(DialogId::CuesDialog) || dialogs->IsDisplayed(DialogId::RankupAnimationDialog)))
        return;
    if (m_pendingRequestList.empty() || m_isProcessingLootCase || m_hasOpenModal)
        return;
    m_isProcessingLootCase = true;
    // LevelUpExit clears the busy flags but not this object, so a request can still be in work
    // here. It is marked busy again and the list is left untouched until it ends.
    if (m_currentPendingObject)
        return;

    m_currentPendingObject = std::move(m_pendingRequestList.front());
    m_pendingRequestList.erase(m_pendingRequestList.begin());
    const PendingRequest& request = *m_currentPendingObject;
    if (request.IsOpened) {
        // Copied because PreProcessOpenCueCase can park the case again, which resets
        // m_currentPendingObject while the call still refers to the payload. The false has the
        // gold and gems counted now; parking happened before any counting.
        const vOCueCasePayload payload = request.Payload;
        PreProcessOpenCueCase(payload, request.MyIntent, false);
        return;
    }
    // Started before the request goes out, so that a refusal arriving within the call finds the
    // timer and Claim can cancel it.
    awaitAnswer();
    auto& cases = CueCaseManager::getCueCaseManager();
    // The answer opens the opening dialog some frames later: it is made meanwhile, a slice a frame.
    if (dialogs && request.StateOfLootCase != StateOfLootCase::GotFromPlayerLevelUp)
        dialogs->MakeAhead(openingDialog(), 0);
    switch (request.StateOfLootCase) {
    case StateOfLootCase::GotFreeLootcaseFromOtherSources:
    case StateOfLootCase::GotFreeLootcaseFromTheShop:
        cases.claimFreeCueCase();
        break;
    case StateOfLootCase::GotFromPlayerLevelUp:
        // Makes openCueCaseOK treat the answer as a level-up whatever intent the request carries.
        m_levelUpCalled = true;
        cases.openCueCase(request.CuecaseId);
        break;
    case StateOfLootCase::GotFromUnclaimedLootCase:
        cases.openCueCase(request.CuecaseId);
        break;
    }
}

// One timer serves the request in work, so an earlier one is cancelled first. An answer does not
// stop it; if the dialog is open after the 10,000 ms, the test inside makes it do nothing, and
// Claim cancels it.
void CueRewardMonitor::awaitAnswer() {
    m_answerWait.cancel();
    m_answerWait = after(this, answerWaitMs, [this] {
        if (m_isProcessingLootCase && !m_hasOpenModal)
            abandonRequest("no answer came");
    });
}

void CueRewardMonitor::runDeveloperKeys() {
    // They open made-up cases and credit their gold and gems, so they are for developers only.
    if (!features().m_developerKeys)
        return;
    if (Input::wasKeyPressed("L"))
        TestFreeCase();
    using Test = void (CueRewardMonitor::*)();
    static constexpr std::pair<std::string_view, Test> keys[] = {{"1", &CueRewardMonitor::TestCommonCase},
                                                                 {"2", &CueRewardMonitor::TestUnCommonCase},
                                                                 {"3", &CueRewardMonitor::TestRareCase},
                                                                 {"4", &CueRewardMonitor::TestEpicCase},
                                                                 {"5", &CueRewardMonitor::TestLegendaryCase}};
    for (const auto& [key, test] : keys)
        if (Input::wasKeyPressed(key))
            (this->*test)();
}

void CueRewardMonitor::Claim() {
    // Must come before the resets below, because isTutorialCaseOpen reads both the request and
    // m_hasOpenModal.
    if (isTutorialCaseOpen())
        m_tutorialCaseClaimed = true;
    m_answerWait.cancel();
    m_currentPendingObject.reset();
    m_hasOpenModal = false;
    m_isProcessingLootCase = false;
    m_instantLevelUp = false;
    m_levelUpCalled = false;
    CheckLevelUpPendingObject();
    // The flag is cleared before the broadcast, so a listener that earmarks anew during it does
    // not lose its mark. The busy state is already free by then too.
    if (std::exchange(m_roomProgressComplete, false))
        applicationModel().BroadcastAnimationEvents(
            {"", LocalEvents::AnimationEventRewardClaimForFullCompletionOfRoomDone, {}, NavigationButtonId::None});
    if (std::exchange(m_zorvenleagueClaim, false))
        applicationModel().BroadcastAnimationEvents(
            {"", LocalEvents::AnimationEventZorvenleagueRewardClaimDone, {}, NavigationButtonId::None});
}

// The order matters: Claim clears m_hasOpenModal and the request of the closed dialog, and only
// then may the next held one open.
void CueRewardMonitor::ClaimLootbox() {
    Claim();
    ProcessNextLootbox();
}

void CueRewardMonitor::abandonRequest(std::string_view why) {
    QuorvelLogger::Log("CueCaseMonitor: the case in work is given up: {0}", why);
    if (const Ref<DialogManager> dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(openingDialog());
    // The monitor would otherwise stay busy, and whoever waits for the claim would wait for ever.
    Claim();
    // With nothing held, this call raises FTUEClaimed while the tutorial waits for its case, so a
    // case given up lets the tutorial go on like a claimed one.
    ProcessNextLootbox();
}

void CueRewardMonitor::openCueCaseFailed() {
    if (applicationModel().NavigationState != NavigationButtonId::Shop)
        QuorvelLogger::Log("CueCaseMonitor: openCueCaseFailed");
    // A refusal that arrives when no request is waiting, or when a dialog is already open, changes
    // nothing. Being in the shop only silences the log line above.
    if (m_isProcessingLootCase && !m_hasOpenModal)
        abandonRequest("refused");
}

void CueRewardMonitor::claimFreeCueCaseFailed(std::int64_t /*timeTillNextFreeCueCase*/) {
    if (applicationModel().NavigationState != NavigationButtonId::Shop)
        QuorvelLogger::Log("CueCaseMonitor: claimFreeCueCaseFailed");
    if (m_isProcessingLootCase && !m_hasOpenModal)
        abandonRequest("refused");
}

void CueRewardMonitor::addedCueCaseToInventory() {
    if (applicationModel().NavigationState != NavigationButtonId::Shop)
        QuorvelLogger::Log("CueCaseMonitor: addedCueCaseToInventory");
}

} // namespace quorvel
