#pragma once

#include "game/shop/tab/ButtonsAndListPanelViewShopModelV2.h"
#include "game/ui/scroll/ButtonsAndListPanelViewBase.h"

#include <map>

namespace quorvel {

class ContainerReelView;
class ShopCardViewV2;

/// The shop's sections, asked for by name in any letter case.
enum class ShopLocation {
    Gold = 0,
    Gem = 1,
    LootCases = 2,
    FreeLootCases = 3,
    ReelFirstColumn = 4,
    ReelSecondColumn = 5
};

/// The shop tab: one strip of cards in sections, gold and gem packs on small cards, cue cases on tall ones, the free
/// case with its count-down, and the timed offers in reel columns that rotate by themselves.
///
/// Every `Show` builds the cards anew, one a frame; the reel columns stay and are refilled.
class ButtonsAndListPanelViewShopV2 : public ButtonsAndListPanelViewBase {
public:
    static constexpr int ORDER_CHILD_REELS = 2;

    void Initialize();
    void OnInitialized() override;
    Task Show() override;
    void Hide() override;
    void PopulateList() override;
    void EmptyContainer() override;
    void Select(NavigationButtonId id) override;
    void ScrollToTargetElement2(const std::string& section);

    /// Each build's cards in creation order: the fixed ones, those of the reels, then the free case.
    struct Item {
        Ref<SceneObject> object;
        /// Empty for a small card.
        Ref<ShopCardViewV2> tall;
    };
    const std::vector<Item>& items() const { return currentShopItems; }
    const std::map<int, Ref<ContainerReelView>>& reels() const { return dynamicReels; }
    ButtonsAndListPanelViewShopModelV2& viewModel() { return m_viewModel; }
    /// While the cards of the last build are still being made.
    bool isBuilding() const { return m_building.isRunning(); }
    /// One tick of the clocks, which the one-second timer runs.
    void CalculateTime();

protected:
    void bind(Binder& scene) override;
    void onWake() override { Initialize(); }
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Routine showing();
    Routine CheckPendingPeeksAtInterstitials();
    void OnRefreshShopData() { Show(); }
    void OnMoveToShopSection(const std::string& section);
    void OnRefresh(const Ref<ShopCardViewV2>& card);
    void OnStartTimer();
    void OnStopTimer();
    /// A card still to be made, and the place among the strip's children of the section it goes to.
    struct Pending {
        std::shared_ptr<vOShopCardDataV2> data;
        enum class Kind { Tall, Gold, Gem, Reel } kind;
        int place = 0;
    };

    void ContinueToPopulateList();
    Task buildCards(RecordList<vOShopCardDataV2> shown);
    RecordList<vOShopCardDataV2> reelCards() const;
    std::vector<Pending> inStripOrder(const RecordList<vOShopCardDataV2>& shown) const;
    /// Made hidden; false when no card came of it.
    bool makeCard(const Pending& card);
    void revealSection(const Pending& last);
    void PopulateListFreeCase();
    Ref<SceneObject> CreateShopCardSmall(const std::shared_ptr<vOShopCardDataV2>& data, const std::string& type);
    Ref<ShopCardViewV2> CreateShopCardLarge(const std::shared_ptr<vOShopCardDataV2>& data, bool isFree);
    Ref<ShopCardViewV2> CreateShopCardLargeForReel(const std::shared_ptr<vOShopCardDataV2>& data);
    Ref<SceneObject> targetOf(std::string section) const;
    bool passesDivision(const vOShopCardDataV2& data, int division) const;

    Ref<SceneObject> m_tallFreeContainer;
    Ref<SceneObject> m_tallContainer;
    Ref<SceneObject> m_shortGemContainer;
    Ref<SceneObject> m_shortGoldContainer;
    Template m_containerReel1;
    /// Reel columns go before this child of the strip; it stays last.
    Ref<SceneObject> m_spacerChild;
    /// The small card, then the tall one.
    const Template& smallCard() const { return templateList.at(0); }
    const Template& tallCard() const { return templateList.at(1); }

    RecordList<vOShopCardDataV2> currentShopData;
    std::vector<Item> currentShopItems;
    std::map<int, Ref<ContainerReelView>> dynamicReels;
    ButtonsAndListPanelViewShopModelV2 m_viewModel;
    bool m_didInitialized = false;
    std::string platform;
    int goldIndex = 0;
    int gemIndex = 0;
    bool m_inShop = false;
    std::string scroll_type;
    Task m_tick;
    Task m_building;
};

} // namespace quorvel
