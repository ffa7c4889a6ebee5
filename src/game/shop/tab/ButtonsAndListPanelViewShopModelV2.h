#pragma once

#include "base/Event.h"
#include "game/model/records/RecordList.h"
#include "game/model/signals/Signals.h"

#include <string>

namespace quorvel {

class ApplicationModel;
struct vOShopCardDataV2;

/// The shop tab's data: the fixed offers and the timed ones of the reels, refreshed from the shop's catalogue, and
/// three local signals turned into events for the tab.
class ButtonsAndListPanelViewShopModelV2 : public Tracked {
public:
    void Initialize();
    void Unsubscribe();
    void GetShopOffers();
    /// Rebuilds the catalogue and takes its lists.
    void FillShopData();
    void UpdateShopDataList() { FillShopData(); }
    /// Rebuilds the catalogue and raises `RefreshedBatchList` once its lists are taken, before this returns.
    void RequestFreshShopData();

    const RecordList<vOShopCardDataV2>& GetShopDataList() const { return ShopDataList; }
    const RecordList<vOShopCardDataV2>& GetShopDataReelList() const { return ShopDataReelList; }
    RecordList<vOShopCardDataV2> GetAllProductList() const;
    void SetPlayerDivisionId();
    int GetPlayerDivisionId() const { return m_playerDivisionId; }

    /// Once, the first time the lists are filled.
    Event<> Initialized;
    Event<> RefreshShopData;
    Event<> RefreshedBatchList;
    /// A section name such as "gold", "gem" or "ReelSecondColumn".
    Event<std::string> MoveToShopSection;
    Event<std::string> SeenFreeCueCase;

    bool AllowShopRotation = true;
    RecordList<vOShopCardDataV2> ShopDataList;
    RecordList<vOShopCardDataV2> ShopDataReelList;

private:
    void DoneShopData();
    void RequestDone();
    void raiseInitialized();
    void OnReceiveLocalSignal(const LocalSignal& signal);

    ApplicationModel* m_applicationModel = nullptr;
    bool m_didInitialized = false;
    int m_playerDivisionId = 0;
};

} // namespace quorvel
