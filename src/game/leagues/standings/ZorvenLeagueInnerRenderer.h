#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;
struct vOLeaderboardData;

/// The items of one row of the standings, made apart from the row itself: `StandingsRowLook.qml`.
class ZorvenLeagueRowLook : public Component {
public:
    Ref<SceneObject> m_topBackground, m_bottomBackground, m_playerBackground;
    Ref<SceneObject> m_playerZone, m_promotionZone, m_demotionZone;
    Ref<SceneObject> m_1to100Group;
    Ref<DynamicAvatarView> m_avatarView;
    Ref<Text> m_playerNameInfo, m_playerLevelInfo, m_playerGoldInfo, m_playerGemInfo, m_playerCountInfo;

protected:
    void bind(Binder& scene) override;
};

/// One row of the standings dialog: place, avatar, name, level and score, and in the top division the week's gems.
/// The row itself is an empty place in the page's layout, its look is made when `MakeLook` is called (the dialog does
/// so for the rows that come into view, a few a frame), and what was set before is shown then. Its block gives it the
/// templates of its look, which every row of a block shares.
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
    void SetRankInfo(int rank) { SetCountInfo(rank); }
    void SetPlayerZone() { showZone(Zone::Player); }
    void SetPromotionZone() { showZone(Zone::Promotion); }
    void SetDemotionZone() { showZone(Zone::Demotion); }
    void EnablePlayerRanking(bool enabled);
    bool IsOwnRow() const;

    /// The look of a row, and of one of the top list, which is tagged.
    void SetLookTemplates(Template look, Template ranked);
    /// Makes the row's items, once, and shows on them what was set. Whether it is of the top list must be set before.
    void MakeLook();
    bool HasLook() const { return static_cast<bool>(m_look); }

    /// 1-based place in its block.
    int index = 0;
    bool isGlobalRanking = false;

private:
    enum class Back { Top, Mid, Bottom, Player };
    enum class Zone { None, Player, Promotion, Demotion };

    void showBackground(Back shown);
    void showZone(Zone shown);
    void showAll();

    Template m_lookTemplate, m_rankedLookTemplate;
    Ref<ZorvenLeagueRowLook> m_look;
    std::shared_ptr<vOLeaderboardData> m_innerRendererData;
    Back m_back = Back::Mid;
    Zone m_zone = Zone::None;
    bool m_highlightedName = false;
    bool m_ranking = false;
    std::string m_name, m_level, m_gold, m_gems, m_place;
};

} // namespace quorvel
