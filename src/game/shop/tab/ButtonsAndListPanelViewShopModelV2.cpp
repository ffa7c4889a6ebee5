/*
 * Keeps the shop tab's copies of two lists held by the application model, and raises events when
 * the tab should act on them. GetShopOffers takes the fixed offers as they stand, while
 * FillShopData and RequestFreshShopData have ShopLocalService rebuild the catalogue and copy both
 * lists in its callback. Initialize must come first, since those copies are read through the
 * pointer it sets.
 */
#include "game/shop/tab/ButtonsAndListPanelViewShopModelV2.h"

#include "game/model/ApplicationModel.h"
#include "game/model/records/vOPlayerData.h"
#include "game/shop/ShopLocalService.h"

namespace quorvel {

void ButtonsAndListPanelViewShopModelV2::Initialize() {
    if (!m_applicationModel)
        m_applicationModel = &applicationModel();
    m_applicationModel->BroadCastLocalAction.add(this, &ButtonsAndListPanelViewShopModelV2::OnReceiveLocalSignal);
    GetShopOffers();
}

void ButtonsAndListPanelViewShopModelV2::Unsubscribe() {
    if (m_applicationModel)
        m_applicationModel->BroadCastLocalAction.removeAll(this);
}

void ButtonsAndListPanelViewShopModelV2::raiseInitialized() {
    // GetShopOffers and FillShopData both end here, and the first to arrive raises the event.
    // Unsubscribe doesn't reset the flag, so a model initialized again stays silent.
    if (std::exchange(m_didInitialized, true))
        return;
    Initialized();
}

// The catalogue may not have been built yet: then the first fill waits for `FillShopData`.
void ButtonsAndListPanelViewShopModelV2::GetShopOffers() {
    if (m_applicationModel->ShopDataList2.empty())
        return;
    ShopDataList = m_applicationModel->ShopDataList2;
    raiseInitialized();
}

void ButtonsAndListPanelViewShopModelV2::FillShopData() {
    ShopLocalService::Instance().GetAllShopItems(guarded(this, &ButtonsAndListPanelViewShopModelV2::DoneShopData));
    raiseInitialized();
}

void ButtonsAndListPanelViewShopModelV2::RequestFreshShopData() {
    ShopLocalService::Instance().GetAllShopItems(guarded(this, &ButtonsAndListPanelViewShopModelV2::RequestDone));
}

void ButtonsAndListPanelViewShopModelV2::DoneShopData() {
    ShopDataList = m_applicationModel->ShopDataList2;
    ShopDataReelList = m_applicationModel->ShopReelList;
}

void ButtonsAndListPanelViewShopModelV2::RequestDone() {
    // The lists are taken before the event, because the tab's handler reads them straight away.
    DoneShopData();
    RefreshedBatchList();
}

RecordList<vOShopCardDataV2> ButtonsAndListPanelViewShopModelV2::GetAllProductList() const {
    // Read from the application model and not from ShopDataList, so it can be newer than the tab's
    // own copy. Before Initialize the result is empty.
    return m_applicationModel ? m_applicationModel->ShopDataList2 : RecordList<vOShopCardDataV2>{};
}

void ButtonsAndListPanelViewShopModelV2::SetPlayerDivisionId() {
    // Without player data the last known division stays, which is 0 at the start.
    if (m_applicationModel && m_applicationModel->PlayerData)
        m_playerDivisionId = m_applicationModel->PlayerData->DivisionId;
}

void ButtonsAndListPanelViewShopModelV2::OnReceiveLocalSignal(const LocalSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::RefreshShopData:
        RefreshShopData();
        break;
    case LocalEvents::ClearFreeCueCaseInShop:
        SeenFreeCueCase(signal.Message);
        break;
    case LocalEvents::AutoSelectHomeShopButtonWithPayload:
        // A signal without a payload passes on an empty name, which the tab reads as no section
        // asked for.
        MoveToShopSection(signal.Payload ? signal.Payload->text() : std::string{});
        break;
    default:
        break;
    }
}

} // namespace quorvel
