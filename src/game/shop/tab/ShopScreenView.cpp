/*
 * Ties two home tabs to the panel bound in the scene: showing either tab shows its panel, while
 * only the shop tab passes hiding on as well.
 */
#include "game/shop/tab/ShopScreenView.h"

#include "engine/scene/Binder.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/scroll/ButtonsAndListPanelViewBase.h"

namespace quorvel {

REGISTER_COMPONENT(ShopScreenView);
REGISTER_COMPONENT(TradeScreenView);

void ShopScreenView::bind(Binder& scene) {
    TabView::bind(scene);
    scene.field("m_panelView", m_panelView);
}

void ShopScreenView::onShow() {
    // A tab without a bound panel skips this step.
    if (m_panelView)
        m_panelView->Show();
}

void ShopScreenView::onHide() {
    QuorvelLogger::Log("ShopScreenView: Hide");
    if (m_panelView)
        m_panelView->Hide();
}

void TradeScreenView::bind(Binder& scene) {
    TabView::bind(scene);
    scene.field("m_panelView", m_panelView);
}

void TradeScreenView::onShow() {
    if (m_panelView)
        m_panelView->Show();
}

} // namespace quorvel
