#pragma once

#include "game/ui/BaseScreen.h"
#include "game/ui/progress/RematchCountdown.h"

#include <optional>

namespace tindral {
class Animator;
class Button;
class OpacityGroup;
class Text;
} // namespace tindral

namespace quorvel {

class AvatarView;
class GameOverScreenViewModel;

/// The result of a match as a screen of the menus: the verdict, both players, the fee, continue and a timed rematch.
///
/// Only the display's full-screen result entries lead here; a rematch switches straight back to the match.
class GameOverScreenView : public BaseScreen {
public:
    static constexpr float BTN_ALPHA = 0.4F;

    GameOverScreenView() { screenName = ScreenNames::GameOverScreen; }

    void Show() override;
    void Hide() override;
    void StartTimer();
    void StopTimer();
    void EnableRematchButton(bool value) const;
    void OnClickContinue();
    void OnClickRematch();
    void Reset();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnInitialized();
    void OnEnableOrDisabledRematchButton(bool value);
    void OnReceivedGameResults(bool didWin, bool returnToGame);
    void SetWin() const;
    void SetLose() const;
    void StartAnimationAndAudio() const;
    void SwitchToGame();
    void showGlows(bool red, bool win, bool lose) const;

    Ref<Text> m_statusText;
    Ref<SceneObject> m_playerOneStatus;
    Ref<SceneObject> m_playerTwoStatus;
    Ref<Text> m_countDownInfo;
    Ref<Text> m_prizeInfo;
    Ref<Animator> m_animGlowPulse;
    Ref<Button> m_continueBtn;
    Ref<Button> m_rematchBtn;
    Ref<AvatarView> m_playerOne;
    Ref<AvatarView> m_playerTwo;
    Ref<SceneObject> m_redOverlay;
    Ref<SceneObject> m_winGlowUnderText;
    Ref<SceneObject> m_loseGlowUnderText;
    Ref<OpacityGroup> m_rematchCanvasGroup;
    Ref<OpacityGroup> m_continueCanvasGroup;
    RematchCountdown m_timer;
    std::shared_ptr<GameOverScreenViewModel> m_viewModel;
    int m_status = 0;
    bool m_returnToGameFlag = false;
    bool m_rematchEnabled = true;
};

} // namespace quorvel
