/*
 * Shows and hides the chip and cash counters, and turns taps on the resource buttons into a jump
 * to the shop. Show and Hide share showCounters, which also brings the season header in line with
 * its feature flag. Both tap handlers end in GotoShop, but drop the tap while a home sequence is
 * under way.
 */
#include "game/home/topbar/ResourceMenuView.h"

#include "engine/scene/Binder.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/rooms/season/SeasonRoomHeaderView.h"

namespace quorvel {

REGISTER_COMPONENT(ResourceMenuView);

void ResourceMenuView::bind(Binder& scene) {
    scene.field("m_chipResource", m_chipResource);
    scene.field("m_cashResource", m_cashResource);
    scene.field("m_8ballResource", m_8ballResource);
    scene.field("m_seasonRoomHeader", m_seasonRoomHeader);
    scene.handler("OnClickGemResource", &ResourceMenuView::OnClickGemResource);
    scene.handler("OnClickGoldResource", &ResourceMenuView::OnClickGoldResource);
}

void ResourceMenuView::Show() {
    showCounters(true);
    m_8ballResource->setActive(features().m_enable8BallIcon);
}

void ResourceMenuView::Hide() {
    showCounters(false);
}

void ResourceMenuView::showCounters(bool shown) {
    m_chipResource->setActive(shown);
    m_cashResource->setActive(shown);
    if (features().m_seasonRoomOn)
        m_seasonRoomHeader->Show();
    else
        m_seasonRoomHeader->Hide();
}

void ResourceMenuView::OnClickGemResource() {
    if (!HomeSequenceManager::GetInstance().IsFlowOngoing())
        GotoShop("gem");
}

void ResourceMenuView::OnClickGoldResource() {
    if (!HomeSequenceManager::GetInstance().IsFlowOngoing())
        GotoShop("gold");
}

// Taking type by value gives the coroutine its own copy, which the second broadcast still needs
// after the wait. The first broadcast names only the tab; the second, 100 ms later, adds the
// section, such as "gem".
Task ResourceMenuView::GotoShop(std::string type) {
    constexpr int shopOpeningMs = 100;
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    co_await delay(shopOpeningMs);
    broadcast(LocalEvents::AutoSelectHomeShopButtonWithPayload, {.Payload = type}, NavigationButtonId::Shop);
}

} // namespace quorvel
