#pragma once

#include "game/home/tabs/TabView.h"

namespace quorvel {

class ButtonsAndListPanelViewBase;

/// The home screen's shop tab, which shows its panel when it is shown and hides it when it is hidden.
class ShopScreenView : public TabView {
protected:
    void bind(Binder& scene) override;
    void onShow() override;
    void onHide() override;

    Ref<ButtonsAndListPanelViewBase> m_panelView;
};

/// The home screen's trade tab, which shows the first shop's panel.
class TradeScreenView : public TabView {
protected:
    void bind(Binder& scene) override;
    void onShow() override;

    Ref<ButtonsAndListPanelViewBase> m_panelView;
};

} // namespace quorvel
