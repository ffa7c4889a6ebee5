#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace quorvel {

class MainPlayerProfileView;
class ResourceMenuView;
class UpperLeftLabelView;

/// The main screen's top bar: decides which of its pieces go with a tab.
class MenuButtonView : public Component {
public:
    void showFor(NavigationButtonId tab);

protected:
    void bind(Binder& scene) override;

private:
    Ref<MainPlayerProfileView> m_playerProfile;
    Ref<ResourceMenuView> m_resourceButtons;
    Ref<UpperLeftLabelView> m_upperLeftLabel;
};

} // namespace quorvel
