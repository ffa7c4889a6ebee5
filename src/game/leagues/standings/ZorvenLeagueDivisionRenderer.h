#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <array>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class LootCuecaseComponent;
class ZorvenLeagueInnerRenderer;
struct vODivisionData;

/// The rows' part of a division's block, `StandingsDivisionRows.qml`: the promotion and demotion lines and the rows
/// between them, or the top list's notice. Only the blocks that list rows make it.
class ZorvenLeagueDivisionRows : public Component {
public:
    Ref<SceneObject> m_promotionSpacer, m_demotionSpacer, m_innerSpacer, m_top_100_notice, m_innerRendererContainer,
        m_promotion, m_demotion, m_promoteat;
    Ref<Text> m_promoteat_amount;

protected:
    void bind(Binder& scene) override;
};

/// One division of the standings: its header, prize and message, and for the player's division its rows between the
/// promotion and demotion lines. The top division pays gems by place each week.
class ZorvenLeagueDivisionRenderer : public Component {
public:
    using WeeklyPrizes = std::array<std::int64_t, 9>;
    /// The gems of places 1 to 5, 6-10, 11-20 and 21-35; further down none.
    static constexpr WeeklyPrizes defaultWeeklyPrizes{3000, 2500, 2000, 1500, 1000, 600, 300, 100, 0};
    /// The week's gems in the top division for a place.
    static std::int64_t weeklyPrizeOf(int place, const WeeklyPrizes& prizes = defaultWeeklyPrizes);

    const std::shared_ptr<vODivisionData>& DivisionData() const { return m_divisionData; }
    void SetDivisionData(std::shared_ptr<vODivisionData> data);
    Ref<SceneObject> GetTargetScrollElement() const { return m_targetScrollElement; }
    void SetAsComplete(bool complete);
    void ClearList();
    /// Peeks again into the division's case.
    void RefreshData();
    /// 1-based.
    Ref<SceneObject> GetPlayerElement(int place) const;
    Ref<SceneObject> GetLastPlayerElement() const { return lastPlayerRect; }
    Ref<SceneObject> GetUserPlayerElement() const { return playerRectTransform; }
    void EnableExtendedList(bool enabled) {
        if (m_listDropDown)
            m_listDropDown->setActive(enabled);
    }
    void EnableTop100Mode(bool enabled) { m_headerGroup->setActive(!enabled); }
    void SetBadgeImage(int id);
    bool EvaluatePromotionLootcase();
    const std::vector<Ref<SceneObject>>& rows() const { return renderer_list; }

    bool m_isFloater = false;
    WeeklyPrizes weeklyPrizes = defaultWeeklyPrizes;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onDisable() override { ClearList(); }

private:
    void showPrize();
    void showMessage();
    bool showsCase() const;
    bool hasCase() const;
    /// Makes the rows' part of the block, once; says whether the block has it.
    bool makeList();
    void placeZones();
    void buildRows();
    void addRow(int index, int count);
    void placeSpacers();
    std::string number(std::int64_t value) const;

    Template m_rowTemplate;
    // The rows' looks: a plain one, the top division's with its gems and the top list's with its tag.
    Template m_rowLookTemplate, m_topRowLookTemplate, m_rankedRowLookTemplate;
    Template m_listTemplate;
    Ref<SceneObject> m_headerGroup, m_bannerHeader, m_targetScrollElement, m_checkSign;
    Template m_weeklyPrizeTemplate;
    // Made where it shows.
    Ref<SceneObject> m_weekly_prize;
    Ref<Text> m_divisionNameInfo, m_msgInfo, m_amountInfo;
    // The rows' part, once made.
    Ref<SceneObject> m_listDropDown, m_promotionSpacer, m_demotionSpacer, m_innerSpacer, m_top_100_notice;
    Ref<Text> m_promoteat_amount;
    Ref<SceneObject> m_innerRendererContainer, m_promotion, m_demotion, m_promoteat;
    Template m_cuecaseTemplate;
    Ref<SceneObject> m_cuecaseHolder;
    Ref<LootCuecaseComponent> m_cuecaseComponent;
    Ref<Image> m_badge;
    Ref<Image> m_divisionHeader;

    Ref<SceneObject> last_demoted;
    std::vector<Ref<SceneObject>> renderer_list;
    Ref<SceneObject> lastPlayerRect;
    Ref<SceneObject> playerRectTransform;
    bool m_hasLootcasePromotion = false;
    std::shared_ptr<vODivisionData> m_divisionData;
    int m_ThisDivision = -1;
    bool m_expand = false;
    bool isComplete = false;
};

} // namespace quorvel
