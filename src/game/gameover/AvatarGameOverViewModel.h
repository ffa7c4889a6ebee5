#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace tindral {
class Text;
}

namespace quorvel {

class AvatarRenderer;
class TextCounterAnimation;
struct vOPlayerData;

/// One player on the result overlay: the portrait and name, a status line, the coins counted and a rematch button.
class AvatarGameOverViewModel : public Component {
public:
    void Show();
    void SetDefault();
    void Hide();
    void UpdateAvatarStatus(bool didWin, std::string_view message, bool hasRematch, int avatarPos);
    /// Counts the money line from `startValue` to `targetValue` over `duration` seconds; a new count replaces one.
    void UpdatePlayerMonies(float startValue, float targetValue, float duration, std::string_view suffix);
    void SetAvatarRewardText(std::string_view = {});
    void EnableAvatarPrizeDetails(bool enable) const;
    void EnableAvatarStatus(bool enable) const;
    void SetAvatarPriceDetailsEnabled(bool enabled);
    void SetAvatarStatusEnabled(bool enabled);
    bool AvatarPriceDetailsEnabled() const { return m_avatarPrizeDetails; }
    bool AvatarStatusEnabled() const { return m_avatarStatusEnabled; }
    void ClickRematch() { ClickedRematch(); }

    const std::shared_ptr<vOPlayerData>& PlayerData() const { return m_playerData; }
    void SetPlayerData(std::shared_ptr<vOPlayerData> data) { m_playerData = std::move(data); }
    Ref<Text> moneyText() const { return m_avatarPriceInfo; }
    Ref<AvatarRenderer> renderer() const { return m_avatarRenderer; }

    Event<> ClickedRematch;
    /// 1 for the own player, 2 for the opponent.
    int Index = 0;

protected:
    void bind(Binder& scene) override;

private:
    bool m_avatarPrizeDetails = true;
    Ref<SceneObject> m_avatarPrizeDetailsContainer;
    Ref<SceneObject> m_avatarStatusDetailsContainer;
    Ref<Text> m_avatarStatusInfo;
    Ref<Text> m_avatarPriceInfo;
    Ref<SceneObject> m_rematchButton;
    Ref<AvatarRenderer> m_avatarRenderer;
    /// Where the panel's rematch button goes for a loser and for a winner.
    Vec2 m_rematchPos1;
    Vec2 m_rematchPos2;
    Ref<TextCounterAnimation> m_textAnimationCounter;
    std::shared_ptr<vOPlayerData> m_playerData;
    bool m_avatarStatusEnabled = false;
};

/// The two speech callouts above the result panels.
class GameOverCalloutAvatarViewModel : public Component {
public:
    void Initialize();
    void Show();
    void Hide() { setActive(false); }
    void HideAllCallouts() const;
    void ShowPlayer1Callout(bool show) const;
    void ShowPlayer2Callout(bool show) const;
    void UpdatePlayer1Text(std::string_view text) const;
    void UpdatePlayer2Text(std::string_view text) const;

protected:
    void bind(Binder& scene) override;
    void onEnable() override { Initialize(); }

private:
    Ref<SceneObject> m_player1Callout;
    Ref<SceneObject> m_player2Callout;
    Ref<Text> m_player1CalloutInfo;
    Ref<Text> m_player2CalloutInfo;
    bool m_didInitialized = false;
};

} // namespace quorvel
