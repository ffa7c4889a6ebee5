/*
 * Sets up the top bar for the tab being entered: the player's badge for Home, a menu label for the
 * others, and the resource buttons according to the tab.
 */
#include "game/home/topbar/MenuButtonView.h"

#include "engine/scene/Binder.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/home/topbar/MainPlayerProfileView.h"
#include "game/home/topbar/ResourceMenuView.h"
#include "game/ui/wallet/UpperLeftLabelView.h"

#include <map>

namespace quorvel {

REGISTER_COMPONENT(MenuButtonView);

void MenuButtonView::bind(Binder& scene) {
    scene.field("m_playerProfile", m_playerProfile);
    scene.field("m_resourceButtons", m_resourceButtons);
    scene.field("m_upperLeftLabel", m_upperLeftLabel);
}

void MenuButtonView::showFor(NavigationButtonId tab) {
    using enum NavigationButtonId;
    // Every tab but Home that is passed in needs an entry, because at throws for a missing key.
    static const std::map<NavigationButtonId, std::string> labels{
        {Cues, "CUES"}, {Shop, "SHOP"}, {Trade, "TRADE"}, {Club, "CLUB"}};

    if (tab == Home) {
        m_playerProfile->Show();
        BreadcrumbsManager::Instance().locationModule.ClearBreadcrumb();
    } else {
        m_playerProfile->Hide();
        m_upperLeftLabel->SetMenuLabel(labels.at(tab));
    }
    // Every tab draws a title of its own.
    m_upperLeftLabel->Hide();

    // Decided apart from the Home branch and set either way on every call, so the result does not
    // depend on which tab was shown before.
    if (tab == Trade || tab == Club)
        m_resourceButtons->Hide();
    else
        m_resourceButtons->Show();
}

} // namespace quorvel
