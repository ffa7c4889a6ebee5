/*
 * Presents the finished match and leads the player on to a rematch or home. Show clears what the
 * last result left, subscribes again, copies the mediator's result into the two panels and the
 * prize pot, starts the entry animation and then settles the rematch buttons. Further animation
 * steps arrive through handlers that the scene knows by name. GotoHome is the way out: a coroutine
 * that runs to its end once for a result and may first wait for the league's board after a win.
 * Hide cancels pending delays and closes the overlay, while the subscriptions made in Initialize
 * stay until the next Reset.
 */
#include "game/gameover/GameOverOverlayView.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/gameover/AvatarGameOverViewModel.h"
#include "game/gameover/GameOverMediator.h"
#include "game/gameover/GameOverPrizePotView.h"
#include "game/gameover/effects/AlphaHelperForSpriteRenderers.h"
#include "game/gameover/effects/ManualPaticleSourceToTarget.h"
#include "game/gameover/effects/TextCounterAnimation.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/MatchExit.h"
#include "game/hud/tutorial/FTUEInGameOverlayView.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/shop/offers/PostMatchOffers.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {
namespace {

constexpr std::int64_t practiceRoom = 4;
constexpr float panelCountSeconds = 1.6F;
/// The result's first frames, before the tutorial case's opening is made ahead.
constexpr int caseAheadWait = 2;
/// How long a tap on home after a win waits for the league's board.
constexpr double leaderboardWaitSeconds = 10;

// The action is a plain function pointer, so the lambdas passed in cannot capture anything. A
// missing panel, or one without the fade component, is skipped.
void forEachAlpha(const Ref<AvatarGameOverViewModel>& panel, void (*action)(AlphaHelperForSpriteRenderers&)) {
    if (!panel)
        return;
    if (const auto fade = panel->component<AlphaHelperForSpriteRenderers>())
        action(*fade);
}

void stopIfPresent(const Ref<Animator>& animator) {
    if (animator)
        animator->stop();
}

} // namespace

REGISTER_COMPONENT(GameOverOverlayView);

// Members bound with field are used below without a null check in places, while those bound with
// optional are tested before use; turning a field into an optional means adding such tests. The
// handler strings have to match the names the scene uses.
void GameOverOverlayView::bind(Binder& scene) {
    scene.field("m_player1GameoverView", m_player1GameoverView);
    scene.field("m_player2GameoverView", m_player2GameoverView);
    scene.optional("m_calloutView", m_calloutView);
    scene.optional("m_particleContainer", m_particleContainer);
    scene.optional("m_player1ParticleContainer", m_player1ParticleContainer);
    scene.optional("m_player2ParticleContainer", m_player2ParticleContainer);
    scene.optional("m_prizePotParticleContainer", m_prizePotParticleContainer);
    scene.optional("m_player1GlintContainer", m_player1GlintContainer);
    scene.optional("m_player2GlintContainer", m_player2GlintContainer);
    scene.optional("m_prizePotGlintContainer", m_prizePotGlintContainer);
    scene.optional("m_player1Particle", m_player1Particle);
    scene.optional("m_player2Particle", m_player2Particle);
    scene.optional("m_prizePotParticle", m_prizePotParticle);
    scene.optional("m_player1Glint", m_player1Glint);
    scene.optional("m_player2Glint", m_player2Glint);
    scene.optional("m_prizePotGlint", m_prizePotGlint);
    scene.field("m_avatarGameoverAnimator", m_avatarGameoverAnimator);
    scene.optional("m_prizePotInfo", m_prizePotInfo);
    scene.optional("m_prizePotTitleInfo", m_prizePotTitleInfo);
    scene.optional("m_homeButton", m_homeButton);
    scene.field("m_manualParticles", m_manualParticles);
    scene.optional("m_prizePotAnimations", m_prizePotAnimations);
    scene.optional("m_gameOverlayManager", m_gameOverlayManager);
    scene.optional("win_animation", win_animation);
    scene.optional("lose_animation", lose_animation);
    scene.handler("ClickedHome", &GameOverOverlayView::ClickedHome);
    scene.handler("OnClickRematch", &GameOverOverlayView::OnClickRematch);
    scene.handler("OnClickAccept", &GameOverOverlayView::OnClickAccept);
    scene.handler("OnClickCancel", &GameOverOverlayView::OnClickCancel);
    scene.handler("GameOverAnimationSequence2", &GameOverOverlayView::GameOverAnimationSequence2);
    scene.handler("GameOverAnimationSequence4HouseFee", &GameOverOverlayView::GameOverAnimationSequence4HouseFee);
}

void GameOverOverlayView::onWake() {
    QuorvelLogger::Log("GameOverPopup: Start");
    Initialize();
    rematchController()->CheckRematchButtons();
}

// The mediator outlives every game scene; it must never call into one that has gone.
void GameOverOverlayView::onDestroy() {
    if (m_mediator) {
        m_mediator->EnableRematchButton.removeAll(this);
        m_mediator->ReceivedGameResults.removeAll(this);
    }
}

// Called from onWake and from Show; the flag lets only the first call after a Reset subscribe. It
// also makes a fresh cancellation token, since Reset has cancelled the old one and let it go.
void GameOverOverlayView::Initialize() {
    if (std::exchange(DidInitialized, true))
        return;
    if (!m_mediator)
        m_mediator = &GameOverMediator::current();
    m_cancellationTokenSource = std::make_shared<Cancellation>();
    m_mediator->EnableRematchButton.addUnique(this, &GameOverOverlayView::OnEnableOrDisabledRematchButton);
    m_mediator->ReceivedGameResults.addUnique(this, &GameOverOverlayView::OnReceivedGameResults);
    m_player1GameoverView->ClickedRematch.addUnique(this, &GameOverOverlayView::RematchPlayer1);
    m_player2GameoverView->ClickedRematch.addUnique(this, &GameOverOverlayView::RematchPlayer2);
    if (m_prizePotAnimations) {
        m_prizePotAnimations->HideDone.addUnique(this, &GameOverOverlayView::OnPrizeAnimationHideDone);
        m_prizePotAnimations->IntroDone.addUnique(this, &GameOverOverlayView::OnPrizeAnimationShowDone);
    }
}

// Room 4 counts as under wager even when its wager is 0, so the pot is shown there as usual; a
// wager of 0 in another room shows 0.
bool GameOverOverlayView::underWager() const {
    RoomManager& rooms = RoomManager::getRoomManager();
    return rooms.getCurrentWager() > 0 || rooms.getCurrentRoomID() == practiceRoom;
}

void GameOverOverlayView::Show() {
    AnalyticsManager::Instance().FirebaseInGameViewPostMatchPage();
    // Reset has to come before Initialize, as it clears DidInitialized. Without it a second Show
    // would find the flag set and go on without a cancellation token, because Hide has dropped the
    // old one.
    Reset();
    setActiveIfPresent(win_animation, false);
    setActiveIfPresent(lose_animation, false);
    setActive(true);
    Initialize();
    if (!m_mediator)
        return;
    GameOverMediator& mediator = *m_mediator;
    const Ref<GameOverRematchController> rematch = rematchController();
    const bool rematchOn = features().m_rematchAllowed;
    if (rematchOn && mediator.CanRematchWithGold())
        rematch->TimerExpired.addUnique(this, &GameOverOverlayView::OnTimerExpired);

    OneTimeOfferModule& oneTimeOffer = OneTimeOfferModule::Instance();
    oneTimeOffer.DidPlayerOneWin = mediator.DidWin;
    oneTimeOffer.DidPlayGame = true;
    oneTimeOffer.SetPostGameBalance();
    PostMatchOffers::PrepareAfterMatch();
    m_houseFeeCoinAnimationStart = m_normalCoinAnimationStart = m_reversed = false;
    const std::int64_t fee = mediator.GetPrizePot();
    // With an entry fee of 500 the pot is 1000. Only a win is reported to the league, with the pot
    // and the rake amount.
    const std::int64_t pot = 2 * fee;
    if (mediator.DidWin)
        LeagueManager::getLeagueManager().updateGameOver(static_cast<int>(pot), static_cast<int>(mediator.RakeAmount));

    m_player1GameoverView->Index = 1;
    m_player2GameoverView->Index = 2;
    if (m_prizePotAnimations)
        m_prizePotAnimations->DeactivatePrizePot();
    m_player1GameoverView->SetPlayerData(mediator.GetPlayerOneData());
    m_player2GameoverView->SetPlayerData(mediator.GetPlayerTwoData());
    m_player1GameoverView->SetAvatarRewardText();
    m_player2GameoverView->SetAvatarRewardText();
    if (m_prizePotInfo) {
        m_prizePotInfo->setText(QuorvelTools::FormatNumberWithSuffix(underWager() ? pot : 0));
        // The counter component is looked up once, added if the object has none, and then kept for
        // later results.
        if (!m_textAnimationCounter)
            m_textAnimationCounter = component<TextCounterAnimation>();
        if (!m_textAnimationCounter)
            m_textAnimationCounter = object()->addComponent<TextCounterAnimation>();
    }

    const auto rake = static_cast<float>(mediator.RakeAmount);
    const auto& winner = mediator.DidWin ? m_player1GameoverView : m_player2GameoverView;
    const auto& loser = mediator.DidWin ? m_player2GameoverView : m_player1GameoverView;
    m_status = mediator.DidWin ? 1 : -1;
    // In both branches the opponent's panel gets the rematch flag and position 1, while the own
    // panel gets false and 0. The win text goes only to the own panel; when the opponent wins, an
    // empty message is passed.
    if (mediator.DidWin) {
        loser->UpdateAvatarStatus(false, "", mediator.HasRematch, 1);
        loser->SetAvatarRewardText();
        winner->UpdateAvatarStatus(true, MessagesConfig::MSG_YOU_WIN(), false, 0);
    } else {
        loser->UpdateAvatarStatus(false, "", false, 0);
        loser->SetAvatarRewardText();
        winner->UpdateAvatarStatus(true, "", mediator.HasRematch, 1);
    }
    // Whichever side won, its money line counts from 0 to the rake amount in 1.6 seconds.
    winner->UpdatePlayerMonies(0, rake, panelCountSeconds, "K");

    GameOverAnimationSequence1();
    if (m_prizePotTitleInfo)
        m_prizePotTitleInfo->setText(MessagesConfig::MSG_PRICES_PRIZEPOT());
    setActiveIfPresent(m_homeButton, true);

    if (const UserProfilePtr profile = UserProfileManager::getUserProfileManager().getUserProfile()) {
        // The profile must not have counted this match yet. A total of 0 reports the first
        // finished game, and a win with no eight-ball or nine-ball wins recorded sets
        // HasWonFirstRoom; had the match been counted already, the totals would be 1 and neither
        // would happen.
        const int played = profile->getTotalPlayedGames();
        if (played <= 0)
            AnalyticsManager::Instance().FirebaseFTUECompletedFirstGame();
        if (mediator.DidWin && addSaturating(profile->m_nEightBallGamesWon, profile->m_nNineBallGamesWon) <= 0)
            FTUEModule::Instance().HasWonFirstRoom = true;
    }

    // This asks the wallet again, while HasRematch is the answer from the time SetResults ran. A
    // player with enough chips but no offer, as after a rematch time of 0, therefore still gets
    // the buttons checked.
    if (rematchOn && mediator.CanRematchWithGold()) {
        if (mediator.HasRematch)
            RematchAvailable();
        else
            rematch->CheckRematchButtons();
    }

    // A won tutorial match opens its case in the frame that reaches home, which has much else to do: the case's
    // opening is made ahead while the result shows, after the result's own first frames.
    if (const auto monitor = CueRewardMonitor::GetInstance();
        mediator.DidWin && monitor && !FTUEModule::Instance().HasFinishedFTUE && !monitor->hasClaimedTutorialCase())
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->MakeAhead(CueRewardMonitor::openingDialog(), caseAheadWait);

    // Answers that the opponent gave while the result was still on its way.
    m_resultShown = true;
    // The flag is cleared as it is read, so one early decline is handled once. The controller is
    // told that the result is shown only after that answer has been dealt with.
    if (std::exchange(m_earlyDecline, false)) {
        OpponentUnavailable();
        rematch->HideRematchNotice();
    }
    rematch->SetResultShown(true);
}

// Show returns early when there is no mediator, so it is not tested here; a new caller would have
// to make sure of it first.
void GameOverOverlayView::GameOverAnimationSequence1() {
    m_player1GameoverView->Show();
    m_player2GameoverView->Show();
    m_avatarGameoverAnimator->setTrigger(m_mediator->DidWin ? "PlayerWin" : "PlayerLose");
    forEachAlpha(m_player1GameoverView,
                 [](AlphaHelperForSpriteRenderers& fade) { fade.StartAlphaAnimationSequence(0, 1, -1); });
    forEachAlpha(m_player2GameoverView,
                 [](AlphaHelperForSpriteRenderers& fade) { fade.StartAlphaAnimationSequence(0, 1, -1); });
}

void GameOverOverlayView::GameOverAnimationSequence2() {
    if (m_prizePotAnimations)
        m_prizePotAnimations->StartPrizePotIntro();
}

// Undoes what Initialize and the last result set up. It can run before the first Initialize, since
// the mediator, the token and the optional parts are tested. m_goingHome and m_homeTakenFor are
// left alone, so a reset does not let the same result go home twice.
void GameOverOverlayView::Reset() {
    DidInitialized = false;
    cancelDelays();
    stopIfPresent(m_player1Glint);
    stopIfPresent(m_player2Glint);
    stopIfPresent(m_prizePotGlint);
    stopIfPresent(m_avatarGameoverAnimator);
    m_prizeStartValue = m_prizeTargetValue = m_elapsedTime = 0;
    m_startPrizePotAnimation = false;
    if (m_mediator) {
        m_mediator->EnableRematchButton.remove(this, &GameOverOverlayView::OnEnableOrDisabledRematchButton);
        m_mediator->ReceivedGameResults.remove(this, &GameOverOverlayView::OnReceivedGameResults);
    }
    if (m_prizePotAnimations) {
        m_prizePotAnimations->HideDone.remove(this, &GameOverOverlayView::OnPrizeAnimationHideDone);
        m_prizePotAnimations->IntroDone.remove(this, &GameOverOverlayView::OnPrizeAnimationShowDone);
        m_prizePotAnimations->DeactivatePrizePot();
    }
    m_manualParticles->Reset();
    unsubscribeCoins();
    m_manualParticles->AnimationDone.remove(this, &GameOverOverlayView::AnimationSequenceDoneForRake);
    m_manualParticles->AnimationSngleUnitDone.remove(this, &GameOverOverlayView::SingleUnitDoneHouseFee);
    m_player1GameoverView->ClickedRematch.remove(this, &GameOverOverlayView::RematchPlayer1);
    m_player2GameoverView->ClickedRematch.remove(this, &GameOverOverlayView::RematchPlayer2);
    for (const auto& panel : {m_player1GameoverView, m_player2GameoverView}) {
        panel->Hide();
        forEachAlpha(panel, [](AlphaHelperForSpriteRenderers& fade) { fade.StopAlphas(); });
    }
    rematchController()->Reset();
}

// Whoever still holds the shared token sees the flag even though the member is already empty. A
// second call finds no token and does nothing, which matters because Hide can follow Reset, as in
// TestClose.
void GameOverOverlayView::cancelDelays() {
    if (m_cancellationTokenSource)
        std::exchange(m_cancellationTokenSource, nullptr)->cancelled = true;
}

void GameOverOverlayView::Hide() {
    RestLandingParticles();
    cancelDelays();
    const Ref<GameOverRematchController> rematch = rematchController();
    rematch->Reset();
    rematch->CancellTimer.remove(this, &GameOverOverlayView::OnBothPlayersAccepted);
    // Answers kept for a result belong to that result alone.
    m_resultShown = m_earlyDecline = false;
    rematch->SetResultShown(false);
    setActive(false);
}

void GameOverOverlayView::RestLandingParticles() const {
    for (const auto& container :
         {m_particleContainer, m_player1ParticleContainer, m_player2ParticleContainer, m_prizePotParticleContainer,
          m_player1GlintContainer, m_player2GlintContainer, m_prizePotGlintContainer})
        setActiveIfPresent(container, false);
    for (const auto& particles : {m_player1Particle, m_player2Particle})
        if (particles)
            particles->setEmitting(false);
    stopIfPresent(m_player1Glint);
    stopIfPresent(m_player2Glint);
}

// Home

void GameOverOverlayView::ClickedHome() {
    // While the player's own rematch request stands, a tap on home is ignored.
    if (rematchController()->PlayerRequestedRematch())
        return;
    AcceptCallback = nullptr;
    QuorvelLogger::Log("GameOverOverlayView: ClickedHome");
    GotoHome();
}

void GameOverOverlayView::GotoHomeNow() {
    GotoHome(true);
}

Task GameOverOverlayView::GotoHome(bool withoutLeaderboard) {
    GameOverMediator& mediator = GameOverMediator::current();
    const int result = mediator.ResultCount;
    // The two guards do different work: m_goingHome stops a second tap while this coroutine waits,
    // and m_homeTakenFor stops later calls once the result has been left. With ResultCount at 3, a
    // finished run stores 3 and further calls return; result 4 opens the way again. The paths that
    // give up clear m_goingHome without storing the result, so a later tap can try anew.
    if (m_goingHome || m_homeTakenFor == result)
        co_return;
    m_goingHome = true;
    co_await nextFrame();
    const bool didWin = mediator.DidWin;
    QuorvelLogger::Log("GTEST: didwin:{}, isFTUE:{}", didWin, FTUEModule::Instance().FTUEIsFinished());

    // A loss skips this block, as does GotoHomeNow by passing true. After a win, a game mode that
    // is already over ends the attempt.
    if (didWin && !withoutLeaderboard) {
        const HomeSequenceManager& sequence = HomeSequenceManager::GetInstance();
        if (!sequence.GetIsInGameMode()) {
            m_goingHome = false;
            co_return;
        }
        if (!sequence.DidLeagueDataManagerTriggeredAfterGame()) {
            QuorvelLogger::Log("GTEST: Leaderboard data not triggered after game..please wait");
            // A board that is lost on the way must not keep the player at the table: the tap is kept a while for it,
            // and home has a bound of its own for a board that has not come.
            const double since = Clock::time();
            while (!sequence.DidLeagueDataManagerTriggeredAfterGame() && Clock::time() - since < leaderboardWaitSeconds)
                co_await nextFrame();
            // Much can change during the wait: a new result, an inactive overlay or a game mode
            // that has ended each stop the attempt. Running out of the 10 seconds does not; the
            // code then goes home without the board.
            if (mediator.ResultCount != result || !isActiveInHierarchy() || !sequence.GetIsInGameMode()) {
                m_goingHome = false;
                co_return;
            }
        }
    }

    // Once for each result: the grace wait of the rematch must not send the player home a second time.
    m_homeTakenFor = result;
    if (m_rematchCancellationToken)
        std::exchange(m_rematchCancellationToken, nullptr)->cancelled = true;
    AnalyticsManager::Instance().FirebaseInGameClickHomePage();
    // Built once, before the scene is left, so both broadcasts carry the same result. No co_await
    // follows, so the remaining steps run in one go, without a frame between them.
    const vOLocalPayload payload = matchResultPayload(didWin);
    broadcast(LocalEvents::GameOverDataFlag, payload, NavigationButtonId::Home);
    returnToApplicationScene();
    rematchController()->RejectRematchByQuit();
    if (!didWin && !FTUEModule::Instance().FTUEIsFinished())
        broadcast(LocalEvents::FTUEFirstGameFailed);
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    broadcast(LocalEvents::FromGameOverToHomeScreen, payload, NavigationButtonId::Home);
    PreloaderManager::Instance().IsInGame = false;
    // Pairs with the addUnique in Show, so a timer that runs out later no longer reaches this
    // overlay.
    rematchController()->TimerExpired.remove(this, &GameOverOverlayView::OnTimerExpired);
    OnClose();
    QuorvelLogger::Log("GotoHome test1");
    if (!FTUEModule::Instance().HasFinishedFTUE && m_gameOverlayManager)
        if (const auto tutorial = m_gameOverlayManager->GetFtueOverlay())
            tutorial->ClaimFTUERoomRewardCase();
    // Cleared only at the very end; from here on m_homeTakenFor alone holds back further calls for
    // this result.
    m_goingHome = false;
}

void GameOverOverlayView::OnClose() {
    CueRewardMonitor::OnGameOverOverlay = false;
    Hide();
}

void GameOverOverlayView::OnClickAccept() {
    AcceptCallback = nullptr;
    Reset();
    QuorvelLogger::Log("GameOverOverlayView: OnClickAccept");
    GotoHome();
}

void GameOverOverlayView::OnClickCancel() {
    CancelCallback = nullptr;
    OnClose();
}

// An empty callback is ignored and the earlier one stays, here and in OnCancel; UnsubscribeAll
// clears both.
void GameOverOverlayView::OnAccept(Action<> callback) {
    if (callback)
        AcceptCallback = std::move(callback);
}

void GameOverOverlayView::OnCancel(Action<> callback) {
    if (callback)
        CancelCallback = std::move(callback);
}

void GameOverOverlayView::UnsubscribeAll() {
    AcceptCallback = CancelCallback = nullptr;
}

void GameOverOverlayView::TestClose() {
    AcceptCallback = nullptr;
    Reset();
    OnClose();
}

// Only the return flag is kept; Show reads the win itself from the mediator.
void GameOverOverlayView::OnReceivedGameResults(bool didWin, bool returnToGame) {
    QuorvelLogger::Log("GameOverOverlayView: OnReceivedGameResults: {} {}", didWin, returnToGame);
    m_returnToGameFlag = returnToGame;
}

// Show sets m_status to 1 for a win and to -1 for a loss; at 0 no sound plays.
void GameOverOverlayView::StartAnimationAndAudio() const {
    if (m_status > 0)
        AudioManager::Instance().PlaySfx("sfx_playerwin");
    else if (m_status < 0)
        AudioManager::Instance().PlaySfx("sfx_playerlose");
}

// The pot's text is optional in bind, so a scene without it gives an empty string.
std::string GameOverOverlayView::prizePotText() const {
    return m_prizePotInfo ? m_prizePotInfo->text() : std::string();
}

} // namespace quorvel
