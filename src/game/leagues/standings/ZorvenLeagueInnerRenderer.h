#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;
struct vOLeaderboardData;

/// One row of the standings dialog: place, avatar, name, level and score, and in the top division the week's gems.
class ZorvenLeagueInnerRenderer : public Component {
public:
    const std::shared_ptr<vOLeaderboardData>& InnerRendererData() const { return m_innerRendererData; }
    void SetInnerRendererData(std::shared_ptr<vOLeaderboardData> data);

    void SetPlayerTextColor(bool highlighted);
    void SetAmountGemInfo(std::int64_t gems);
    void SetPlayerBackground();
    void SetTopBackground();
    void SetMidBackground();
    void SetBottomBackground();
    void SetPlayerName(std::string_view name);
    void SetLevelInfo(int level);
    void SetAmountInfo(std::int64_t gold);
    void SetCountInfo(int place);
    void SetRankInfo(int rank);
    void SetPlayerZone() { showZone(m_playerZone); }
    void SetPromotionZone() { showZone(m_promotionZone); }
    void SetDemotionZone() { showZone(m_demotionZone); }
    void EnablePlayerRanking(bool enabled);
    bool IsOwnRow() const;

    /// 1-based place in its block.
    int index = 0;
    bool isGlobalRanking = false;

protected:
    void bind(Binder& scene) override;

private:
    void showBackground(const Ref<SceneObject>& shown);
    void showZone(const Ref<SceneObject>& shown);

    Ref<SceneObject> m_topBackground, m_bottomBackground, m_midBackground, m_playerBackground;
    Ref<SceneObject> m_playerZone, m_promotionZone, m_demotionZone;
    Ref<SceneObject> m_1to100Group;
    Ref<DynamicAvatarView> m_avatarView;
    Ref<Text> m_playerNameInfo, m_playerLevelInfo, m_playerGoldInfo, m_playerGemInfo, m_playerCountInfo;
    std::shared_ptr<vOLeaderboardData> m_innerRendererData;
};

} // namespace quorvel
