/*
 * Shows the free cue case and claims it on a tap. The host hands over the record with SetFreeData,
 * which draws nothing, and then calls SetIsAvailable, which fills in the labels and art from that
 * record. A tap passes the claim to CueRewardMonitor, whose callback comes back through
 * RefreshCard and raises Refresh for the host.
 */
#include "game/shop/cards/ShopCardView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOShopCardData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/DataManager.h"

namespace quorvel {

REGISTER_COMPONENT(ShopCardView);

void ShopCardView::bind(Binder& scene) {
    scene.field("m_disabledButton", m_disabledButton);
    scene.field("m_enabledButton", m_enabledButton);
    scene.field("m_cardNameInfo", m_cardNameInfo);
    scene.field("m_priceInfo", m_priceInfo);
    scene.field("m_timeInfo", m_timeInfo);
    scene.field("m_freeCase", m_freeCase);
    scene.field("m_allCase", m_allCase);
    scene.field("m_breadCrumbs", m_breadCrumbs);
    scene.handler("OnClick", &ShopCardView::OnClick);
}

// The record has to be set before this is called with true, because SetUpFreeData reads IsFree
// from it. Passing false only hides the badge; the labels and the art keep their last state.
void ShopCardView::SetIsAvailable(bool available) {
    m_isAvailable = available;
    if (available) {
        QuorvelLogger::Log("Setup Free Data");
        SetUpFreeData();
    }
    EnableBreadcrumbs(available);
}

// The free art is shown even without a record, but the price label changes only when the record
// says the case is free.
void ShopCardView::SetUpFreeData() {
    applicationModel();
    SetCardName("");
    if (m_freeCase)
        m_freeCase->setActive(true);
    if (m_allCase)
        m_allCase->setActive(false);
    const bool isFree = m_freeData && m_freeData->IsFree;
    QuorvelLogger::Log("This is FREE: {}", isFree);
    if (m_priceInfo && isFree)
        m_priceInfo->setPlainText("FREE");
}

void ShopCardView::SetTimerText(const std::string& value) {
    if (m_timeInfo)
        m_timeInfo->setPlainText(value);
}

void ShopCardView::SetCardName(const std::string& value) {
    if (m_cardNameInfo)
        m_cardNameInfo->setPlainText(value);
}

void ShopCardView::ShowActiveButton() {
    if (m_enabledButton)
        m_enabledButton->setActive(true);
    if (m_disabledButton)
        m_disabledButton->setActive(false);
}

void ShopCardView::ShowDisabledButton() {
    if (m_enabledButton)
        m_enabledButton->setActive(false);
    if (m_disabledButton)
        m_disabledButton->setActive(true);
}

void ShopCardView::EnableBreadcrumbs(bool enable) {
    if (m_breadCrumbs)
        m_breadCrumbs->setActive(enable);
}

// A card without a record, or whose record is not free, ignores the tap. The seen mark is cleared
// without waiting for the claim's callback.
void ShopCardView::OnClick() {
    if (!m_freeData || !m_freeData->IsFree)
        return;
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->ClaimFreeLootCaseFromShop(0, guarded(this, &ShopCardView::RefreshCard));
    DataManager::ClearSeenShopCase(m_freeData->FreeId);
}

// Serves as the claim's completion callback and passes this card to the listeners, so that they
// know which one to rebuild.
void ShopCardView::RefreshCard() {
    Refresh(Ref<ShopCardView>(this));
}

// Only the children are switched off. The card's own object stays active and can still hold its
// place while showing nothing.
void ShopCardView::SetAsSpacer() {
    for (const auto& child : object()->children())
        child->setActive(false);
}

} // namespace quorvel
