// From a found opponent to the running match.

#include "game/home/sequence/HomeSequenceManager.h"
#include "game/matchmaking/MatchMakingView.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/chat/QuickChatManager.h"
#include "game/match/GameScript.h"
#include "game/matchmaking/MatchMakingCueView.h"
#include "game/matchmaking/MatchMakingPot.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/DebugConfig.h"
#include "game/model/content/AvatarResource.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/shell/CoreManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace quorvel {

namespace {

// Arguments to delay() on the way to the match. A new opponent takes 450 + 50 + 3000 = 3500 until
// ContinueLaunch calls DeployGame; the same opponent as last time takes only the 3000.
constexpr int foundSoundDelay = 450;
constexpr int revealDelay = 50;
constexpr int presentationTime = 3000;
constexpr int exitTime = 500;

// Spares callers a null test. An empty room made here stays in the model, so CurrentRoomData is
// then no longer null for its other readers.
vORoomData& currentRoom() {
    auto& room = applicationModel().CurrentRoomData;
    if (!room)
        room = std::make_shared<vORoomData>();
    return *room;
}

std::shared_ptr<vOPlayerData> opponentOf(const QuickPlayRecord& match) {
    auto opponent = std::make_shared<vOPlayerData>();
    opponent->PlayerName =
        DebugConfig::Instance().DEMO_ENABLED ? std::string(DebugConfig::OPPONENT_NAME_DEMO) : match.opponentDisplayName;
    opponent->Level = match.opponentLevel;
    opponent->UserId = std::to_string(match.opponentID);
    opponent->DivisionId = opponent->DivisionIdOld = static_cast<int>(match.opponentDivisionID);
    // An avatar id of 0 or below becomes 1; an id that the database does not know leaves the
    // sprite at its default.
    opponent->AvatarId = match.opponentAvatarID > 0 ? static_cast<int>(match.opponentAvatarID) : 1;
    if (const auto* avatar = AvatarResource::Database::GetAvatarById(opponent->AvatarId))
        opponent->PlayerSpriteImage = avatar->GetSprite();
    return opponent;
}

} // namespace

void MatchMakingView::launchQuickPlay(const QuickPlayRecord& match) {
    // The step that tests the flag also sets it, so a second match in the same showing does
    // nothing here. With no showing, the test stops before it touches the flag.
    if (!m_showing || std::exchange(m_showing->launched, true))
        return;
    m_showing->answerDue.reset();
    MessagePropegator2::LaunchQuickPlay.removeAll(this);
    backButton->setActive(false);
    AudioManager::Instance().PlaySfx("SFX_Versus_Found");

    const vORoomData& room = currentRoom();
    CoreManager::Instance().DataManager.SetWager(room.IsPracticeRoom ? room.EntryFee : match.wager);
    applicationModel().OpponentData = opponentOf(match);
    // The opponent's cue is kept on the player's record, not on the one that opponentOf builds.
    if (const auto& player = applicationModel().PlayerData)
        player->OpponentCue = match.opponentEquippedCueID;
    m_steps.add(m_matchMakingCueView->ShowOpponentCue(match.opponentEquippedCueID));
    m_steps.add(introduceOpponent(match));
}

// Takes the record by value because the coroutine reads it again after its delays, when the
// reference given to launchQuickPlay may no longer be valid.
Task MatchMakingView::introduceOpponent(QuickPlayRecord match) {
    // The id lives outside Showing, so it can be compared with an earlier showing's opponent.
    // After 7, another 7 gives false and skips the wait; a 9, or no earlier opponent, gives true.
    const bool isNew = std::exchange(m_currentOpponentId, match.opponentID) != match.opponentID;
    if (isNew) {
        UserProfileManager::getUserProfileManager().getUserProfile(match.opponentID, nullptr);
        co_await delay(foundSoundDelay);
    }
    AudioManager::Instance().PlaySfx("sfx_playerfound");
    co_await delay(isNew ? revealDelay : 0);
    ++m_showing.value().m_pointCount;
    co_await ContinueLaunch(match);
}

Task MatchMakingView::ContinueLaunch(QuickPlayRecord match) {
    QuorvelLogger::Log("MatchmakingScreenView: ContinueLaunch");
    revealOpponent();
    // The launch parameters must be in place before the point below is counted, since that point
    // can let DeployGame go on to LAUNCH_GAME.
    armMatch(match);
    co_await delay(presentationTime);
    m_pot->ResetParticleSequence();
    ++m_showing.value().m_pointCount;
    AudioManager::Instance().StopMenuBGM();
    AudioManager::Instance().PlayGameBGM();
    DeployGame();
}

void MatchMakingView::armMatch(const QuickPlayRecord& match) const {
    const int configuration = static_cast<int>(match.roomID);
    const bool isLearning = !FTUEModule::GetInstance().HasFinishedFTUE;
    // Until the tutorial is finished the match is set up against the computer, even when a real
    // opponent was found.
    const bool againstComputer = isLearning || m_showing.value().m_bOpponentBot;
    if (againstComputer)
        GameScript::setGameLaunchParameters_BotGame(configuration, currentRoom().IsBoosterActive);
    else
        GameScript::setGameLaunchParameters_Head2Head(match.gameServerID, configuration, match.matchingKey);
    if (QuickChatManager* chat = CoreManager::Instance().GetQuickChatManager())
        chat->OpponentIsBot = againstComputer;

    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    // Holds for a learner's first game only: a total of 0 passes, 1 does not, and a missing
    // profile skips both calls.
    if (isLearning && profile && profile->getTotalPlayedGames() <= 0) {
        AnalyticsManager::Instance().FirebaseFTUEViewedFirstGame();
        broadcast(LocalEvents::EarlyRecalibrationOfScrollersForFTUE);
    }
}

void MatchMakingView::loadGameScene() {
    PreloaderManager& preloader = PreloaderManager::Instance();
    if (PreloaderManager::IsGameSceneLoaded()) {
        ++m_showing.value().m_pointCount;
        return;
    }
    // Subscribed before the load starts, so that even a load that completes at once is heard.
    preloader.SilentLoadDone.addUnique(this, &MatchMakingView::OnSilentLoadGameDone);
    preloader.SilentLoadGame();
}

void MatchMakingView::OnSilentLoadGameDone() {
    PreloaderManager::Instance().SilentLoadDone.removeAll(this);
    ++m_showing.value().m_pointCount;
    DeployGame();
}

// Runs after the presentation and after a silent load, and the later of the two brings the third
// point. If the load ends during the presentation, its call returns at 2 and ContinueLaunch's goes
// on; if it ends afterwards, ContinueLaunch's call returns at 2 and OnSilentLoadGameDone's goes
// on.
void MatchMakingView::DeployGame() {
    const int points = m_showing.value().m_pointCount;
    QuorvelLogger::Log("Deploy Game: count{} max{}", points, m_maxPointCount);
    if (points < m_maxPointCount)
        return;
    setState(State::LAUNCH_GAME);
    PreloaderManager::Instance().IsInGame = true;
}

void MatchMakingView::SwitchToGame() {
    QuorvelLogger::Log("Switch to Game!");
    PreloaderManager& preloader = PreloaderManager::Instance();
    preloader.ApplicationCamera = Camera::main();
    if (PreloaderManager::IsGameSceneLoaded())
        preloader.EnableGameScene();
    else if (preloader.isSilentLoadDone)
        preloader.ActivateGame();
    HomeSequenceManager::GetInstance().GoingToGame();
}

void MatchMakingView::OnGameLoaded() {
    if (m_showing && !std::exchange(m_showing->gameLoaded, true))
        m_steps.add(enterGame());
}

// One of the showing's steps, so that a way home meanwhile, such as a fresh login's, leaves the table unshown.
Task MatchMakingView::enterGame() {
    m_matchMakingCueView->ExitOpponentCue();
    m_matchMakingCueView->ExitPlayerCue();
    // The cues get time to leave before the screen changes and the application scene's objects are
    // disabled.
    co_await delay(exitTime);

    changeScreen(ScreenNames::GameScreen);
    PreloaderManager::Instance().SetCameraToGame();
    PreloaderManager::DisableLoadedSceneObjects(PreloaderManager::applicationSceneName);
    OneTimeOfferModule::Instance().GetPreGameBalance();
    PreloaderManager::TurnOnAllValidObjectsInGameScene();

    const vORoomData& room = currentRoom();
    Preferences::setString("LastPlayedRoomId", room.RoomId);
    Preferences::save();
}

void MatchMakingView::onClick() {
    // Without the scene, a call only starts the loading and leaves this view up; another call,
    // once the scene is loaded, swaps the objects and hides the view.
    if (!PreloaderManager::IsGameSceneLoaded()) {
        PreloaderManager::Instance().LoadScene(PreloaderManager::gameScene);
        return;
    }
    PreloaderManager::EnableLoadedSceneObjects(PreloaderManager::gameSceneName);
    PreloaderManager::DisableLoadedSceneObjects(PreloaderManager::applicationSceneName);
    Hide();
}

} // namespace quorvel
