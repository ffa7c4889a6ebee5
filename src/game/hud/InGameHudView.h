#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/signals/Signals.h"

#include <cstdint>
#include <string>

namespace tindral {
class Button;
class Text;
} // namespace tindral

namespace quorvel {

class ArcadeModeHudView;
class BallRailView;
class BallTypeView;
class BottomRailView;
class FTUEInGameOverlayView;
class GameOverlayManager;
class GameVFXManager;
class InGameElementsView;
class PlayerView;
class QuickChatMainView;
class SpinDotScriptV2;
struct vORoomData;

/// The head-up display of a match. It holds no match logic: the match controller tells it what to show.
class InGameHudView : public Component {
public:
    /// Seconds of an offered rematch time that are kept back for showing the result.
    static constexpr int REMATCH_ALLOWANCE = 5;

    /// Chosen when a match is launched, before the game scene need exist.
    static bool ArcadeMode();
    static void SetArcadeMode(bool arcade);

    /// Readies the display for a match or a rematch.
    void PrepareGameView();
    void HudReset();
    /// Switches between the arcade and the normal layout.
    void HudModeReset();
    void UpdatePrizePot(std::int64_t amount);
    /// Twice the chosen wager; in the practice room twice its entry fee.
    void ShowRoomPrizePot();
    /// Null during the tutorial.
    std::shared_ptr<vORoomData> GetCurrentRoom() const;

    // Turns. A countdown that is already running keeps its time.
    void StartTimerPlayer(float seconds) { startTimer(m_player, seconds); }
    void StartTimerOpponent(float seconds) { startTimer(m_opponent, seconds); }
    void StopTimerPlayer() const;
    void StopTimerOpponent() const;
    void PauseTimerPlayer() const;
    void PauseTimerOpponent() const;
    void UnPauseTimerPlayer() const;
    void UnPauseTimerOpponent() const;
    void TurnOnPlayerWithoutTimer() const;
    void TurnOnOpponentWithoutTimer() const;
    void DisplayTimerPlayer() const;
    void DisplayTimerOpponent() const;
    Task PlayerTurn(bool startTimer, int startDelayMilliseconds, float seconds);
    Task OpponentTurn(bool startTimer, int startDelayMilliseconds, float seconds);
    void UnsubscribePlayerActions() { OnPlayerTurnDone.clear(); }
    void UnsubscribeOpponentActions() { OnOpponentTurnDone.clear(); }

    /// A turn has run out. Raised only for turns that began while the event had a subscriber.
    Event<> OnPlayerTurnDone;
    Event<> OnOpponentTurnDone;

    // Players
    void SetPlayerName(std::string_view name) const;
    void SetOpponentName(std::string_view name) const;
    void LoadPlayerAvatarFromUrl(std::int64_t userId, int platformId, std::string_view name);
    void LoadOpponentAvatarFromUrl(std::int64_t userId, int platformId, std::string_view name);
    /// -1 when the panel has no numeric user id.
    std::int64_t GetPlayerId() const;
    std::int64_t GetOpoponentId() const;
    void SetOpponentCueId(std::int64_t cueId) const;
    void OpenPlayerAvatarProfile();
    void OpenOpponentAvatarProfile();

    std::int64_t PlayerId = -1;
    std::int64_t OpponentId = -1;

    // Banner and rails
    void ShowBallTypeInfo(std::string_view title, std::string_view description = {}) const;
    void AddBallToPlayerRail(int ballValue) const;
    void AddBallToOpponentRail(int ballValue) const;
    void ResetBallRails() const;
    void AddBallToBottomRail(int ballValue) const;
    void ShowBottomRail() const;
    void ClearBottomRail() const;
    void HideBottomRail() const;

    // Buttons, effects and chat
    void EnableCueSelectButton(bool value) const;
    /// Redraws the spin icon with what the spin dialog stored last.
    void UpdateSpinDotLocation() const;
    void ResetSpinDotLocation() const;
    void PlayPocketVFX(int pocketIndex, std::int64_t cueId, int cueLevel) const;
    void cannedChat(std::int64_t senderId, int chatId) const;
    void ChatDisableOnPowerTriggerPress() const;
    void ChatEnableOnPowerTriggerRelease() const;

    // Arcade
    void ArcadeModeReset() { HudModeReset(); }
    void SetArcadeModeTime(std::int64_t durationMilliseconds);
    void AddArcadeTimeInMilliseconds(std::int64_t addedMilliseconds);
    void SetArcadeModeRackCount(int rackCount) const;
    void SetArcadeModeScore(std::int64_t score) const;
    /// Adds to the score.
    void UpdateArcadeModeScore(std::int64_t score) const;
    void AddBallToRailArcadeMode(int ballValue) const;
    void ClearRackRunner() const;
    void ShowGameOverArcadeMode(Action<> playAgainCallback, Action<> gotoHomeCallback) const;
    void HideGameOverArcadeMode() const;

    // Tutorial
    void EnableAngleHelper(bool value) const;
    void EnablePowerHelper(bool value) const;
    void EnableTextDragDownPowerToShoot(bool value) const;
    void EnableTextDragFingerToAim(bool value) const;
    void EnableGoodJob(bool value) const;
    void EnablePerfect(bool value) const;
    /// Ends the tutorial match and goes home.
    void EnableCongratulationsDialog(Action<> playCallback) const;
    /// For the operations on its numbered steps.
    Ref<FTUEInGameOverlayView> tutorialOverlay() const;

    // The end of a match. The result shows once a win operation and `PlayerDidWinVFX` have both come, in either order.
    void PlayerOneWin(Action<> continueCallback, std::int64_t rakeAmount);
    void PlayerTwoWin(Action<> continueCallback, std::int64_t rakeAmount);
    void PlayerOneWinWithRematch(int rematchTime, Action<> accept, Action<> reject, std::int64_t rakeAmount);
    void PlayerTwoWinWithRematch(int rematchTime, Action<> accept, Action<> reject, std::int64_t rakeAmount);
    /// `rematchTime` is the server's offer, in seconds.
    void EndOfGame(bool playerOneWin, int rematchTime, Action<> accept, Action<> reject, std::int64_t rakeAmount);
    /// With a standard offer in place of the server's.
    void EndOfGameWithRematch(bool playerOneWin, Action<> accept, Action<> reject, std::int64_t rakeAmount);
    void FTUEGameResults(bool playerOneWin) const;
    void PlayerDidWinVFX(bool playerWon, int pocketIndex, std::int64_t cueId, int cueLevel);
    void TestEnd();
    void HideGameOverOverlay() const;

    // The opponent's answers to a rematch
    void RequestRematch();
    void DeclineRematch() const;
    void OpponentUnavailable() const;
    void PlayerUnavailable() const;
    void RematchAvailable(bool player, bool opponent) const;

    /// Leaves for the home screen. With a result in hand it takes the result overlay's way, which announces it.
    void GotoHome();
    void GotoGameOver();
    void SwitchToGame();

    // The full-screen result
    void EndOfGamePlayerOneWin(int rematchTime, bool returnToGameOnRematch, Action<> rematch, Action<> proceed);
    void EndOfGamePlayerTwoWin(int rematchTime, bool returnToGameOnRematch, Action<> rematch, Action<> proceed);
    void EnableRematch(bool value) const;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onEnable() override;
    void onStart() override;

private:
    /// What each of the two players has.
    struct Side {
        Ref<PlayerView> view;
        Ref<BallRailView> rail;
    };

    void showPlayers() const;
    void OnReceiveLocalSignal(const LocalSignal& signal) const;
    void OnWagerUpdate();
    void showLayout(bool shown) const;

    void startTimer(const Side& side, float seconds);
    Task takeTurn(Side* side, bool withTimer, int startDelayMilliseconds, float seconds);

    void forgetResult();
    Routine showResultAfterEffect();
    Routine WaitUntilReadyForGameOver(int delayMilliseconds);
    void showResultScreen(bool won, int rematchTime, bool returnToGameOnRematch, Action<> rematch, Action<> proceed);

    Side m_player;
    Side m_opponent;
    Ref<InGameElementsView> m_elementsView;
    Ref<SpinDotScriptV2> m_spinDialogView;
    Ref<BottomRailView> m_bottomRails;
    Ref<BallTypeView> m_ballPlayTypeInfo;
    Ref<GameOverlayManager> m_gameOverlayManager;
    Ref<GameVFXManager> m_gameVFXManager;
    Ref<Text> m_prizePotInfo;
    Ref<Button> m_cueSelectionButton;
    Ref<SceneObject> m_nonSafeArea;
    Ref<SceneObject> m_safeArea;
    Ref<SceneObject> m_ui_ingame_pot_holder;
    /// The computer opponent of the tutorial.
    Sprite m_playerTwo_avatar;
    Ref<QuickChatMainView> m_quickChatView;
    Ref<ArcadeModeHudView> m_arcadeModeHudView;
    Ref<SceneObject> m_normalModeHudParent;

    std::int64_t m_arcadeTimeDuration = 0;
    bool m_isPlayerTurn = false;
    /// This match's result is with the result model.
    bool m_hasResult = false;
    /// The result has been handed over and waits to be shown.
    bool m_readyForGameOver = false;
};

} // namespace quorvel
