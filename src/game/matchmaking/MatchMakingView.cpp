/*
 * Runs one search for an opponent, from the request to the lounge until a match starts or the
 * player is back home. Data for the search lives in m_showing, which is empty while none runs, so
 * late callbacks check it first. The frame update steps through m_cState, and a wait that lasts
 * too long turns into a cancel followed by a bot game. The lounge's answers arrive as signals, and
 * what a granted cancel leads to depends on the state at that moment.
 */
#include "game/matchmaking/MatchMakingView.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/login/DiscordController.h"
#include "game/matchmaking/MatchMakingCueView.h"
#include "game/matchmaking/MatchMakingPot.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/cues/Inventory.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/transport/WebSocket.h"
#include "game/profile/AvatarManager.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/CoreManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(MatchMakingView);

namespace {

constexpr std::string_view seekingSound = "SFX_Versus_Seeking";
// A lounge answers a cancel at once; one that has refused it has sent the match already.
constexpr double answerWait = 10;

// Returns 0 when no cue is equipped.
std::int64_t equippedCueId() {
    const auto cue = Inventory::getInventory().getEquippedCue();
    return cue ? cue->getCueID() : 0;
}

// The state's number is the index, so the names must stay in the order of the enumerators. A
// number past the end makes at() throw.
std::string_view nameOf(MatchMakingView::State state) {
    constexpr std::array names{"NONE",
                               "PRE_WAITING_FOR_OPPONENT",
                               "WAITING_FOR_OPPONENT",
                               "CANCEL_QUICKPLAY_AND_LAUNCH_BOT_GAME",
                               "SETUP_BOT_GAME",
                               "LAUNCH_GAME"};
    return names.at(static_cast<std::size_t>(state));
}

} // namespace

void MatchMakingView::bind(Binder& scene) {
    BaseScreen::bind(scene);
    scene.field("m_shimmerControl", m_shimmerControl);
    scene.field("m_shimmerContainer", m_shimmerContainer);
    scene.field("m_particleEndBurst", m_particleEndBurst);
    scene.field("m_matchMakingCueView", m_matchMakingCueView);
    scene.field("m_pot", m_pot);
    scene.field("playerOneLevel", playerOneLevel);
    scene.field("playerOneName", playerOneName);
    scene.field("playerTwoLevel", playerTwoLevel);
    scene.field("playerTwoName", playerTwoName);
    scene.field("backButton", backButton);
    scene.field("avatarRoller", avatarRoller);
    scene.field("m_playerOneDynamicAvatar", m_playerOneDynamicAvatar);
    scene.field("m_playerTwoDynamicAvatar", m_playerTwoDynamicAvatar);
    scene.field("m_playerTwoAvatarHolder", m_playerTwoAvatarHolder);
    scene.handler("OnClickedBack", &MatchMakingView::OnClickedBack);
    scene.handler("onClick", &MatchMakingView::onClick);
}

void MatchMakingView::Initialize() {
    // Show() calls this each time, but the subscription must be made only once.
    if (std::exchange(m_isInitialized, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &MatchMakingView::OnReceiveLocalSignal);
    DispatchAfterInitialization();
}

void MatchMakingView::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType != LocalEvents::UnloadApplicationScene)
        return;
    // The signals below are not owned by this view, so it has to take its handlers off them before
    // the scene goes.
    applicationModel().BroadCastLocalAction.removeAll(this);
    stopListening();
}

void MatchMakingView::Show() {
    Initialize();
    // A second call during a search must not send another request or restart the bot's clock.
    if (m_showing)
        return;
    const auto& room = applicationModel().CurrentRoomData;
    const bool isFirstRoom = CoreManager::IsFirstRoom(RoomManager::getRoomManager().getCurrentRoomID());
    // In the first room, or without a room, the wait is 0, so the bot's turn comes at the first
    // check.
    m_showing = Showing{.m_vTimeBeforeBot = room && !isFirstRoom ? room->TimeBeforeBot : 0};

    loadGameScene();
    BaseScreen::Show();
    showSearch();
    requestOpponent();
}

void MatchMakingView::Hide() {
    // Asked before the reset, which wipes out the knowledge that a search was running.
    if (m_showing)
        AudioManager::Instance().Stop(seekingSound);
    m_showing.reset();
    m_cState = State::NONE;
    // Stops the delayed cue and pot steps, which would otherwise fire their triggers on a hidden
    // screen.
    m_steps.cancelAll();
    stopListening();
    BaseScreen::Hide();
}

void MatchMakingView::stopListening() {
    MessagePropegator2::LaunchQuickPlay.removeAll(this);
    MessagePropegator2::QuickPlayDenied.removeAll(this);
    MessagePropegator2::CancelQuickPlayResult.removeAll(this);
    PreloaderManager::Instance().SilentLoadDone.removeAll(this);
}

void MatchMakingView::setState(State state) {
    QuorvelLogger::Log("oldState: {} newState: {}", nameOf(m_cState), nameOf(state));
    m_cState = state;
}

void MatchMakingView::onUpdate() {
    if (!m_showing)
        return;
    // Checked ahead of the state, because an answer can be awaited in several states, NONE among
    // them.
    if (answerIsOverdue()) {
        GoBackToHomeScreen();
        return;
    }
    switch (m_cState) {
    case State::PRE_WAITING_FOR_OPPONENT:
        // The wait counts from the first update after the request, so time spent in Show() does
        // not shorten it.
        m_showing->m_vBotStartTime = Clock::time();
        setState(State::WAITING_FOR_OPPONENT);
        break;
    case State::WAITING_FOR_OPPONENT:
        // With a wait of 8, the cancel goes out at the first update 8 s or more after the start.
        // Once the player has pressed back, a cancel is on its way for going home, and no bot may
        // take its place.
        if (Clock::time() - m_showing->m_vBotStartTime >= m_showing->m_vTimeBeforeBot && !m_showing->backPressed) {
            // Set before the request, because cancelQuickPlayResult() reads the state to tell this
            // cancel from the player's, and the answer may come within the call.
            setState(State::CANCEL_QUICKPLAY_AND_LAUNCH_BOT_GAME);
            requestCancel();
        }
        break;
    case State::SETUP_BOT_GAME:
        // Cleared before the call, so the step runs once and a state set during the call is not
        // overwritten.
        setState(State::NONE);
        launchComputerOpponent();
        break;
    case State::LAUNCH_GAME:
        setState(State::NONE);
        SwitchToGame();
        break;
    case State::NONE:
    // Nothing to do here: the lounge's answer, or the check for an overdue one, moves the search
    // on.
    case State::CANCEL_QUICKPLAY_AND_LAUNCH_BOT_GAME:
        break;
    }
}

void MatchMakingView::requestOpponent() {
    const auto lounge = GameEnvironment::getLoungeCommunicator();
    if (!lounge)
        return;
    MessagePropegator2::LaunchQuickPlay.add(this, &MatchMakingView::launchQuickPlay);
    MessagePropegator2::QuickPlayDenied.add(this, &MatchMakingView::quickPlayDenied);
    if (DiscordController::getDiscordController().isDiscordTournament())
        DiscordController::getDiscordController().enableDiscordGame();
    const RoomManager& rooms = RoomManager::getRoomManager();
    lounge->sendRequestQuickPlay(rooms.getCurrentRoomID(), rooms.getCurrentWagers(), equippedCueId());
    setState(State::PRE_WAITING_FOR_OPPONENT);
}

// Serves both the back button and the change to a bot. Without a lounge nobody could answer, so
// the player goes home at once.
void MatchMakingView::requestCancel() {
    const auto lounge = GameEnvironment::getLoungeCommunicator();
    if (!lounge) {
        GoBackToHomeScreen();
        return;
    }
    // Armed first, for a lounge that answers within the request.
    awaitAnswer();
    // Added uniquely, so that a repeated request does not have its answer handled twice.
    MessagePropegator2::CancelQuickPlayResult.addUnique(this, &MatchMakingView::cancelQuickPlayResult);
    lounge->sendCancelQuickPlay(RoomManager::getRoomManager().getCurrentRoomID());
}

void MatchMakingView::awaitAnswer() {
    // Throws when no search is running, so callers must have checked m_showing.
    Showing& showing = m_showing.value();
    // A match that is under way goes ahead, whatever the lounge says to a cancel that crossed it.
    if (showing.launched)
        return;
    showing.answerDue = Clock::time() + answerWait;
    // A link that was down already cannot be lost during the wait; then only the time limit ends
    // it.
    showing.linkUpWhenAsked = WebSocket::Instance().isConnected();
}

// An answer may still be on its way over a link that comes back, but the player is not kept waiting for it.
bool MatchMakingView::answerIsOverdue() const {
    const Showing& showing = m_showing.value();
    if (!showing.answerDue)
        return false;
    // Asked at 100 s with the link up, the wait ends at 103 s if the link is found down then, and
    // otherwise at 110 s.
    if (showing.linkUpWhenAsked && !WebSocket::Instance().isConnected()) {
        QuorvelLogger::LogError("MatchMaking: the link was lost while the lounge's answer was awaited");
        return true;
    }
    if (Clock::time() < *showing.answerDue)
        return false;
    QuorvelLogger::LogError("MatchMaking: no answer from the lounge in {} s", answerWait);
    return true;
}

void MatchMakingView::OnClickedBack() {
    QuorvelLogger::Log("Back: MatchMaking View: ");
    // A match under way can no longer be left from here.
    if (!m_showing || m_showing->launched)
        return;
    // Asked once already, and not answered yet: the player need not wait any longer than they choose to.
    if (m_showing->answerDue) {
        GoBackToHomeScreen();
        return;
    }
    // The flag also keeps onUpdate() from starting a bot game while the cancel is out.
    if (std::exchange(m_showing->backPressed, true))
        return;
    m_matchMakingCueView->HideAllAnimations();
    requestCancel();
}

void MatchMakingView::cancelQuickPlayResult(bool a_bSuccess) {
    QuorvelLogger::Log("CancelQuickPlay Result:{}", a_bSuccess ? "True" : "False");
    // One answer settles one request; the next cancel adds the handler again.
    MessagePropegator2::CancelQuickPlayResult.removeAll(this);
    // Whatever a cancel that crossed the lounge's match is answered with, that match goes ahead.
    if (!m_showing || m_showing->launched)
        return;
    if (!a_bSuccess) {
        // The lounge has matched the player: the match is on its way, unless it was lost.
        setState(State::NONE);
        // The limit starts afresh for the match itself: a refusal at 102 s lets the player wait
        // until 112 s. With the state at NONE, no bot game can start meanwhile.
        awaitAnswer();
    } else if (m_cState == State::CANCEL_QUICKPLAY_AND_LAUNCH_BOT_GAME) {
        // The awaited answer is here. Left set, the limit could still send the player home while
        // the bot game is being set up.
        m_showing->answerDue.reset();
        // From here the bot game goes ahead, so the way back is taken off the screen.
        backButton->setActive(false);
        setState(State::SETUP_BOT_GAME);
    } else {
        // The state was not the bot's, so this cancel came from the back button.
        GoBackToHomeScreen();
    }
}

void MatchMakingView::quickPlayDenied(std::uint8_t a_nReason) {
    QuorvelLogger::LogError("playDenialReason:{}", a_nReason);
    GoBackToHomeScreen();
}

// A denial, a granted cancel, a missing lounge and an overdue answer all end here. Hide() empties
// m_showing, so a second call does nothing and Back() runs once for each search.
void MatchMakingView::GoBackToHomeScreen() {
    if (!m_showing)
        return;
    // Before home shows, by whichever way it is reached, so that its clocks count for the room that was not played too.
    RoomEventSequenceManager::Instance().ClearMonitoredList();
    Hide();
    applicationModel().ResetOpponentData();
    applicationModel().Back();
}

// Fills in the same kind of message that the lounge sends for a real match and hands it to the
// same handler, so both kinds of match start along one path.
void MatchMakingView::launchComputerOpponent() {
    m_showing.value().m_bOpponentBot = true;
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    // Comes before the profile is read, so that the message carries the new bot's name and avatar.
    profiles.randomizeBotPlayer();
    const auto computer = profiles.getUserProfile(UserProfileManager::botProfileID, nullptr);
    // Renamed before the message is built, since that reads the display name.
    if (const auto& room = applicationModel().CurrentRoomData; room && room->IsPracticeRoom)
        computer->setName(QuorvelLocalization::Translate("GAME_PRACTICE_BOT", "Practice Bot"));

    const RoomManager& rooms = RoomManager::getRoomManager();
    launchQuickPlay({.gameServerID = 1,
                     .roomID = rooms.getCurrentRoomID(),
                     .matchingKey = "botmatch",
                     .opponentID = UserProfileManager::botProfileID,
                     .opponentDisplayName = computer->getDisplayName(),
                     .opponentLevel = 1,
                     .opponentEquippedCueID = equippedCueId(),
                     .wager = rooms.getCurrentWager(),
                     .opponentAvatarID = computer->getAvatarID(),
                     .opponentDivisionID = 1});
}

// Puts back everything revealOpponent() changes, because the same view serves one search after
// another.
void MatchMakingView::showSearch() {
    const auto& room = applicationModel().CurrentRoomData;
    object()->set("roomSprite", room && room->RoomImage ? room->RoomImage.name() : "");
    object()->set("found", false);
    UpdatePlayerOne();
    playerTwoName->setText(MessagesConfig::MSG_MATCHMAKING_FINDING_OPPONENT());
    avatarRoller->setActive(true);
    m_playerTwoAvatarHolder->setActive(false);
    m_particleEndBurst->setActive(false);
    // Until the tutorial is finished, the search offers no way back.
    backButton->setActive(FTUEModule::GetInstance().HasFinishedFTUE);

    m_matchMakingCueView->HideAllAnimations();
    // Both steps wait before they go on, so they are kept in m_steps, where Hide() can cancel
    // them.
    m_steps.add(m_matchMakingCueView->ShowPlayerCue(equippedCueId()));
    m_steps.add(m_pot->begin());
    m_shimmerContainer->setActive(true);
    m_shimmerControl->setTrigger("StartShimmer");
    AudioManager::Instance().PlaySfx(seekingSound);
}

// The live profile wins over the stored player data for level and name. With neither, the labels
// keep their text.
void MatchMakingView::UpdatePlayerOne() {
    const auto& player = applicationModel().PlayerData;
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    if (player && profile)
        player->UserId = std::to_string(profile->getUserProfileID());
    if (player || profile) {
        // The stored data is read only without a profile, and the condition above ensures that it
        // exists then.
        playerOneLevel->setText(std::to_string(profile ? profile->getLevel() : player->Level));
        playerOneName->setPlainText(profile ? profile->getDisplayName() : player->PlayerName);
    }
    m_playerOneDynamicAvatar->SetAvatarImageById(AvatarManager::Instance().GetAvatarId());
    m_playerOneDynamicAvatar->SetAvatarFrameImage(player ? player->DivisionIdOld : 0);
}

// Swaps the search effects for the opponent's portrait and sends off the coins. Without opponent
// data the name, level and avatar stay as they were, but the rest still runs.
void MatchMakingView::revealOpponent() {
    m_shimmerControl->setTrigger("HideShimmer");
    m_shimmerContainer->setActive(false);
    m_particleEndBurst->setActive(true);
    if (const auto& opponent = applicationModel().OpponentData) {
        playerTwoLevel->setText(std::to_string(opponent->Level));
        playerTwoName->setPlainText(opponent->PlayerName);
        m_playerTwoDynamicAvatar->SetAvatarImageById(opponent->AvatarId);
        m_playerTwoDynamicAvatar->SetAvatarFrameImage(opponent->DivisionId);
    }
    avatarRoller->setActive(false);
    m_playerTwoAvatarHolder->setActive(true);
    object()->set("found", true);
    AudioManager::Instance().Stop(seekingSound);
    m_pot->payIn();
}

} // namespace quorvel
