// One row of the home leaderboard: rank, name, gold and the avatar in its division's frame.
#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/signals/Signals.h"

namespace tindral {
class Image;
class OpacityGroup;
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;

class LeaderboardRenderer : public Component {
public:
    const std::shared_ptr<vOLeaderboardData>& LeaderboardData() const { return m_leaderboardData; }
    void SetLeaderboardData(std::shared_ptr<vOLeaderboardData> data);
    /// Shown once a division change has been displayed; the panel keeps it here.
    std::shared_ptr<vOLeaderboardData> PendingLeaderboardData;
    /// The panel's own display row, the one labelled "You".
    bool IsPlayer = false;

    void SetPlayerName(std::string_view playerName);
    void SetPlayerGold(std::int64_t playerGold);
    void SetPlayerRank(int playerRank);
    bool RendererEnabled() const { return m_rendereEnabled; }
    /// The own-row style: the highlight and the own rank text.
    void SetRendererEnabled(bool enabled);
    void UpdatePlayerAvatar(const vOLeaderboardData& data);
    void TurnOnIndicator();

    void Show() { setActive(true); }
    void Hide() { setActive(false); }
    void SetCanvasValue(float value);
    void AnimateAlphaCanvas(float startAlpha, float endAlpha, float duration);

    Event<std::shared_ptr<vOLeaderboardData>> ClickedRenderer;

protected:
    void bind(Binder& scene) override;

private:
    void OnClickRenderer() { ClickedRenderer(m_leaderboardData); }
    void OnReceiveLocalSignal(const LocalSignal& signal);

    Ref<Text> m_playerLevelInfo;
    Ref<Text> m_otherPlayerLevelInfo;
    Ref<Text> m_playerNameInfo;
    Ref<Text> m_playerGoldInfo;
    Ref<SceneObject> m_greenBackground;
    Ref<OpacityGroup> m_canvasGroup;
    Ref<DynamicAvatarView> m_avatarView;
    Ref<SceneObject> m_indicator;

    std::shared_ptr<vOLeaderboardData> m_leaderboardData;
    bool m_rendereEnabled = false;
    bool m_listening = false;
};

} // namespace quorvel
