/*
 * Showing, hiding, lookup and early building all work from one table of ids and tab views, which
 * `tabs()` builds anew on each call. A tab added there is therefore covered by every method.
 */
#include "game/home/screen/ContentsView.h"

#include "engine/scene/Binder.h"
#include "game/home/tabs/TabView.h"
#include "game/ui/wallet/TopLineView.h"

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(ContentsView);

void ContentsView::bind(Binder& scene) {
    scene.field("m_homeScreen", m_homeScreen);
    scene.field("m_cueScreen", m_cueScreen);
    scene.field("m_shopScreenV1", m_shopScreenV1);
    scene.field("m_shopScreenV2", m_shopScreenV2);
    scene.field("m_tradeScreen", m_tradeScreen);
    scene.field("m_clubScreen", m_clubScreen);
    scene.field("m_topLine", m_topLine);
    scene.field("m_shop_version", m_shop_version);
}

void ContentsView::onWake() {
    // The main screen wakes with the application scene, long before the login shows it.
    for (const auto& [id, tab] : tabs())
        tab->makeAhead();
}

std::array<ContentsView::Tab, 5> ContentsView::tabs() const {
    using enum NavigationButtonId;
    // Only one shop view enters the table: version 2 picks `m_shopScreenV2`, and any other value,
    // such as 1 or 3, picks `m_shopScreenV1`. The other view is neither built ahead nor hidden
    // here.
    return {{{Home, m_homeScreen},
             {Cues, m_cueScreen},
             {Shop, m_shop_version == 2 ? m_shopScreenV2 : m_shopScreenV1},
             {Trade, m_tradeScreen},
             {Club, m_clubScreen}}};
}

bool ContentsView::hasTab(NavigationButtonId id) const {
    return std::ranges::count(tabs(), id, &Tab::first) > 0;
}

void ContentsView::showOnly(NavigationButtonId id) {
    for (const auto& [tabId, tab] : tabs()) {
        if (tabId == id)
            tab->Show();
        else
            tab->Hide();
    }
    m_topLine->Hide();
}

void ContentsView::HideEveryContent() {
    for (const auto& [id, tab] : tabs())
        tab->Hide();
}

} // namespace quorvel
