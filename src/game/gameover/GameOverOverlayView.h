#pragma once

#include "engine/scene/Component.h"
#include "game/gameover/GameOverRematchController.h"

namespace tindral {
class Animator;
class Particles;
class Text;
} // namespace tindral

namespace quorvel {

class AvatarGameOverViewModel;
class GameOverCalloutAvatarViewModel;
class GameOverlayManager;
class GameOverMediator;
class GameOverPrizePotView;
class ManualPaticleSourceToTarget;
class TextCounterAnimation;

/// The result of a match, shown over the table: both players, the pot paid out to the winner, rematch and home.
///
/// The sequence goes on by clip events and arrivals: `Show`, the result clip's event, the pot's intro, each coin.
class GameOverOverlayView : public Component {
public:
    static constexpr float BTN_ALPHA = 0.4F;

    void Show();
    void Hide();
    void Reset();
    void ClickedHome();
    /// Announces the result and leaves. After a win it waits a while for the league's board unless that is given up.
    Task GotoHome(bool withoutLeaderboard = false);
    /// Goes home with the mediator's result, shown or not, without waiting for a win's leaderboard.
    /// Does nothing when the way home has been taken for this result, or is being taken.
    void GotoHomeNow();
    void OnClose();

    // The rematch
    void RematchAvailable();
    /// Kept until the result shows when it comes sooner.
    void OpponentUnavailable();
    void PlayerUnavailable();
    void HideRematchNotice() const;
    void StartRematch(Action<> start) const;
    void OnClickRematch();
    void ShowRematchNotice(std::string_view message, Action<> accept, Action<> reject);
    void OnAcceptRematchRequest();
    void OnRejectRematchRequest();
    void EnableRematchButton(bool value) const;

    // The other buttons of the scene
    void OnClickAccept();
    void OnClickCancel();
    void OnAccept(Action<> callback);
    void OnCancel(Action<> callback);
    void UnsubscribeAll();
    void TestClose();

    Ref<GameOverRematchController> rematchController() const { return component<GameOverRematchController>(); }
    /// The pot's figure as it stands.
    std::string prizePotText() const;
    bool isGoingHome() const { return m_goingHome; }

    Event<> Initialized;
    Action<> AcceptRematchCallback;
    Action<> RejectRematchCallback;
    Action<> AcceptCallback;
    Action<> CancelCallback;
    int RematchTime = 10;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    struct Cancellation {
        bool cancelled = false;
    };
    using CancelToken = std::shared_ptr<Cancellation>;

    void Initialize();
    void cancelDelays();
    void GameOverAnimationSequence1();
    void GameOverAnimationSequence2();
    void GameOverAnimationSequence3();
    Task GameOverAnimationSequence4HouseFee();
    void OnPrizeAnimationShowDone() { GameOverAnimationSequence3(); }
    void OnPrizeAnimationHideDone() {}
    void SingleUnitDone(bool playerWin);
    Task AnimationSequenceDone();
    void SingleUnitDoneHouseFee(bool playerWin);
    Task AnimationSequenceDoneForRake();
    void StartAnimationAndAudio() const;
    void RestLandingParticles() const;
    void startPotCount(float from, float to, float seconds);
    void emitAt(bool player, bool pot) const;
    Ref<AvatarGameOverViewModel> winnerPanel() const;
    bool underWager() const;
    void unsubscribeCoins();

    void OnEnableOrDisabledRematchButton(bool value);
    void OnReceivedGameResults(bool didWin, bool returnToGame);
    void RematchPlayer1();
    void RematchPlayer2();
    Task OnTimerExpired();
    void OnBothPlayersAccepted();

    /// Waits, and answers whether the wait was called off.
    static Task waitUnlessCancelled(double milliseconds, CancelToken token);

    Ref<AvatarGameOverViewModel> m_player1GameoverView;
    Ref<AvatarGameOverViewModel> m_player2GameoverView;
    Ref<GameOverCalloutAvatarViewModel> m_calloutView;
    Ref<SceneObject> m_particleContainer;
    Ref<SceneObject> m_player1ParticleContainer;
    Ref<SceneObject> m_player2ParticleContainer;
    Ref<SceneObject> m_prizePotParticleContainer;
    Ref<SceneObject> m_player1GlintContainer;
    Ref<SceneObject> m_player2GlintContainer;
    Ref<SceneObject> m_prizePotGlintContainer;
    Ref<Particles> m_player1Particle;
    Ref<Particles> m_player2Particle;
    Ref<Particles> m_prizePotParticle;
    Ref<Animator> m_player1Glint;
    Ref<Animator> m_player2Glint;
    Ref<Animator> m_prizePotGlint;
    Ref<Animator> m_avatarGameoverAnimator;
    Ref<Text> m_prizePotInfo;
    Ref<Text> m_prizePotTitleInfo;
    Ref<SceneObject> m_homeButton;
    Ref<ManualPaticleSourceToTarget> m_manualParticles;
    Ref<GameOverPrizePotView> m_prizePotAnimations;
    Ref<GameOverlayManager> m_gameOverlayManager;
    Ref<SceneObject> win_animation;
    Ref<SceneObject> lose_animation;

    bool m_reversed = false;
    bool m_rematchEnabled = false;
    int m_status = 0;
    bool m_returnToGameFlag = false;
    bool DidInitialized = false;
    bool m_houseFeeCoinAnimationStart = false;
    bool m_normalCoinAnimationStart = false;
    GameOverMediator* m_mediator = nullptr;
    Ref<TextCounterAnimation> m_textAnimationCounter;
    bool m_startPrizePotAnimation = false;
    float m_elapsedTime = 0;
    float m_prizeTargetValue = 0;
    float m_prizeStartValue = 0;
    float m_duration = 0;
    CancelToken m_cancellationTokenSource;
    CancelToken m_rematchCancellationToken;

    /// The result that the way home was last taken for, and whether it is being taken.
    int m_homeTakenFor = -1;
    bool m_goingHome = false;
    bool m_resultShown = false;
    bool m_earlyDecline = false;
};

} // namespace quorvel
