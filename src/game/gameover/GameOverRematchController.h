#pragma once

#include "engine/scene/Component.h"
#include "game/ui/progress/Countdown.h"

#include <optional>

namespace tindral {
class Text;
}

namespace quorvel {

class GameOverMediator;

/// The rematch button, its countdown and the two players' answers.
class GameOverRematchController : public Component {
public:
    void Initialize();
    /// Offers the button when a rematch can be had; the countdown runs either way.
    void CheckRematchButtons();
    void EnableRematchButton(bool value);
    void StartTimer();
    void StopTimer();
    void OnClickRematch();
    /// Kept until the result shows when it comes sooner.
    void OnRematchRequestConfirmedFromOpponent(Action<> startRematch);
    void CheckCancellationOfTimeLimit();
    void RejectRematchByQuit();
    void HideRematchNotice();
    void Reset();
    void EnablePlayerCallout(bool value) const;
    void EnableOpponentCallout(bool value) const;
    void UpdatePlayerCalloutInfo(std::string_view text) const;
    void UpdateOpponentCalloutInfo(std::string_view text) const;
    bool PlayerRequestedRematch() const { return m_playerRequestedRematch; }
    bool IsBothAcceptedRematch() const { return m_playerRequestedRematch && m_opponentRequestedRematch; }
    bool IsCounting() const { return m_timeStart; }

    /// The overlay says when its result is up, so that an opponent's early request waits for it.
    void SetResultShown(bool shown);

    bool IsPlayerUnavailableForRematch = true;
    bool IsOpponentUnavailableForRematch = true;
    Action<> StartRematch;
    Event<> TimerExpired;
    Event<> CancellTimer;

protected:
    void bind(Binder& scene) override;
    void onEnable() override { Initialize(); }
    void onUpdate() override;

private:
    Routine StartGame();
    GameOverMediator* mediator() const;
    void showCountdown() const;

    Ref<SceneObject> m_rematchButton;
    Ref<SceneObject> m_playerCallout;
    Ref<SceneObject> m_countDown;
    Ref<SceneObject> m_opponentCallout;
    Ref<Text> m_playerCalloutInfo;
    Ref<Text> m_opponentCalloutInfo;
    Ref<Text> m_countDownInfo;
    bool m_isInitialized = false;
    bool m_rematchRemovedByServer = false;
    std::optional<Countdown> m_timer;
    bool m_timeStart = false;
    bool m_opponentRequestedRematch = false;
    bool m_playerRequestedRematch = false;
    bool m_shouldForceTurnOnRematchButton = false;
    std::string m_statusString;

    bool m_resultShown = false;
    std::optional<Action<>> m_earlyRequest;
};

} // namespace quorvel
