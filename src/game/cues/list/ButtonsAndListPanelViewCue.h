#pragma once

#include "game/cues/BreadcrumbCuesModule.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/ui/scroll/ButtonsAndListPanelViewBase.h"

#include <cstdint>
#include <memory>

namespace quorvel {

class ButtonsAndListPanelViewCueModel;
class HomeCueCardView;
class InventoryCue;
struct vOCueCardData;

/// The Cues tab's list: a full card for every owned cue, the equipped one first and marked in use.
///
/// Each showing builds the cards afresh, one a frame, and shows them together once all are made and ordered. Choosing a
/// cue here, on a booster card or on a gated-wager card equips it; equipping is kept on the device and sends nothing.
class ButtonsAndListPanelViewCue : public ButtonsAndListPanelViewBase {
public:
    void Initialize();
    void OnInitialized() override;
    Task Show() override;
    void Hide() override;
    void PopulateList() override;
    void EmptyContainer() override;
    void OnClicked(NavigationButtonId id) override;
    void Select(NavigationButtonId id) override;

    States CreateCueCard(const std::shared_ptr<vOCueCardData>& data);
    void OnClickedSelect(int cueId);
    void OnClickedSelectFromIndividualCueCard(std::int64_t cueId);
    void DidSelectCard(std::int64_t cueId);
    void OnCueSelectionFromBooster(std::int64_t cueId) { OnClickedSelect(static_cast<int>(cueId)); }
    void OnCueSelectionFromWagerGate(std::int64_t cueId) { OnClickedSelect(static_cast<int>(cueId)); }
    void OnPreSelect(std::int64_t cueId) const;
    void OnCueUpdate(int cueId);
    void OnCueCardsChanged(std::int64_t cueId);
    void OnBreadcrumbsUpdate(const std::vector<std::int64_t>& cueIds) const;
    void OnCueFromBoosterToScroll(std::int64_t cueId) const;
    void ArrangeCardsToRequirement() const;
    void ClickedByLevel();
    void SortCards() const;
    void DebugCues() const;

    /// In build order; the display order is the cards' order among their siblings.
    const std::vector<Ref<HomeCueCardView>>& cards() const { return cueCardList; }
    /// Top to bottom.
    std::vector<Ref<HomeCueCardView>> shownCards() const;
    /// While the cards of the last build are still being made.
    bool isBuilding() const { return m_cardBuild.isRunning(); }

protected:
    void onStart() override;
    void onDestroy() override;
    void bind(Binder& scene) override;

private:
    static std::vector<std::shared_ptr<InventoryCue>>
    RemoveDuplicates(const std::vector<std::shared_ptr<InventoryCue>>& cues);
    Task buildCards(std::vector<std::shared_ptr<InventoryCue>> cues);
    Task buildForTutorial();
    void order(std::vector<Ref<HomeCueCardView>> sorted) const;
    void dropCard(std::size_t index);
    Ref<HomeCueCardView> cardOf(std::int64_t cueId) const;

    std::shared_ptr<ButtonsAndListPanelViewCueModel> m_viewModel;
    std::vector<std::shared_ptr<vOCueCardData>> cuesDataList;
    std::vector<std::shared_ptr<InventoryCue>> inventoryCueList;
    std::vector<Ref<HomeCueCardView>> cueCardList;
    bool m_didInitialized = false;
    int m_sortMode = 1;
    bool m_hasOpenCueCardsDialog = false;
    Task m_tutorialBuild;
    Task m_cardBuild;
    Task keepDetailsAhead();
    Task m_detailsAhead;
};

} // namespace quorvel
