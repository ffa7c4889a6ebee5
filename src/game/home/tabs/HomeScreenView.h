#pragma once

#include "game/home/tabs/TabView.h"

namespace quorvel {

class EventsPanelHomeView;
class LootboxScrollControl;

/// The Home tab: the rooms carousel, and the league panel beside it.
class HomeScreenView : public TabView {
public:
    /// Whether the player has ever won a match.
    static bool HasWin();
    void makeAhead() override;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onShow() override;
    void onHide() override;

private:
    Ref<LootboxScrollControl> m_lootBoxScrollControl;
    Ref<EventsPanelHomeView> m_eventsPanel;
};

} // namespace quorvel
