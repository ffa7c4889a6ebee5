#pragma once

#include "game/ui/popups/BasePopup.h"
#include "game/ui/progress/RematchCountdown.h"

#include <optional>

namespace tindral {
class Button;
class OpacityGroup;
} // namespace tindral

namespace quorvel {

class AvatarView;
class GameOverMediator;

/// The result of a match as a popup: win or lose, the prize, continue and a rematch with its countdown.
///
/// It reads the result overlay's mediator. The match flows show the overlay instead; this opens by its popup id.
class GameOverPopup : public BasePopup {
public:
    static constexpr float BTN_ALPHA = 0.4F;

    void Initialize() override;
    void Show() override;
    void OnClickAccept() override;
    void OnClickCancel() override;
    void OnClickRematch();
    void EnableRematchButton(bool value) const;
    void StartTimer();
    void StopTimer();
    void Reset();

    Event<> Initialized;
    int RematchTime = 10;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnEnableOrDisabledRematchButton(bool value);
    void OnReceivedGameResults(bool didWin, bool returnToGame);
    void SetWin() const;
    void SetLose() const;
    void StartAnimationAndAudio() const;
    void GotoHome() const;
    void OnInitialized();
    void showCountdown(std::string_view text) const;

    Ref<Text> m_countDownInfo;
    Ref<Button> m_continueBtn;
    Ref<Button> m_rematchBtn;
    Ref<OpacityGroup> m_continueCanvasGroup;
    Ref<OpacityGroup> m_rematchCanvasGroup;
    Ref<SceneObject> m_bgWin;
    Ref<SceneObject> m_bgLose;
    Ref<SceneObject> m_avatarHolder;
    Ref<SceneObject> m_prizeDetails;
    /// What the winner takes home, and who that is.
    Ref<Text> m_prizeInfo;
    Ref<AvatarView> m_avatarView;

    RematchCountdown m_timer;
    bool m_rematchEnabled = false;
    int m_status = 0;
    bool m_returnToGameFlag = false;
    bool DidInitialized = false;
    GameOverMediator* m_mediator = nullptr;
};

} // namespace quorvel
