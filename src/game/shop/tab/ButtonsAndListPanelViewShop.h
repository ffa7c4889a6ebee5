#pragma once

#include "game/model/records/RecordList.h"
#include "game/model/signals/Signals.h"
#include "game/ui/scroll/ButtonsAndListPanelViewBase.h"

namespace quorvel {

class ShopCardView;
struct vOShopCardData;

/// The first shop's data: the cue list it keeps for the panel, and the shop's signals turned into events.
class ButtonsAndListPanelViewShopModel : public Tracked {
public:
    void Initialize();
    void Unsubscribe();

    Event<> Initialized;
    Event<> RefreshShopData;
    Event<std::string> SeenFreeCueCase;

private:
    void WaitForCueDataList();
    void FillShopData();
    void OnReceiveLocalSignal(const LocalSignal& signal);
};

/// The first shop's panel, which the trade tab shows: the free cue case on a classic card, counting down to when it
/// can be claimed, and a spacer after it.
class ButtonsAndListPanelViewShop : public ButtonsAndListPanelViewBase {
public:
    Task Show() override;
    void Hide() override;
    void PopulateList() override;
    void EmptyContainer() override;
    void Select(NavigationButtonId id) override;

    /// The free card, while there is one.
    Ref<ShopCardView> freeCard() const;
    /// One tick of the count-down.
    void CalculateTime();

protected:
    void bind(Binder& scene) override;
    void onWake() override { initialize(); }
    void onStart() override;
    void onDestroy() override;

private:
    void initialize();
    void populateFreeCase();
    void OnSeenFreeCueCase(const std::string& id);
    void OnRefresh(const Ref<ShopCardView>& card);

    Template spacer;
    RecordList<vOShopCardData> currentShopData;
    std::vector<Ref<SceneObject>> currentShopCards;
    ButtonsAndListPanelViewShopModel m_viewModel;
    bool m_didInitialized = false;
    Task m_timer;
};

} // namespace quorvel
