/*
 * Declares the component that maps five navigation ids to tab views and switches between them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace quorvel {

class TabView;
class TopLineView;

/// The main screen's content area, which holds one tab at a time.
class ContentsView : public Component {
public:
    bool hasTab(NavigationButtonId id) const;
    // Call it with an id for which `hasTab` is true; any other id hides all the tabs.
    void showOnly(NavigationButtonId id);
    void HideEveryContent();

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    using Tab = std::pair<NavigationButtonId, Ref<TabView>>;
    std::array<Tab, 5> tabs() const;

    Ref<TabView> m_homeScreen;
    Ref<TabView> m_cueScreen;
    Ref<TabView> m_shopScreenV1;
    Ref<TabView> m_shopScreenV2;
    Ref<TabView> m_tradeScreen;
    Ref<TabView> m_clubScreen;
    Ref<TopLineView> m_topLine;
    // Holds until `bind` reads the scene's field.
    int m_shop_version = 2;
};

} // namespace quorvel
