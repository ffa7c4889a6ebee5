#pragma once

#include "game/model/signals/Signals.h"
#include "game/ui/BaseScreen.h"

namespace quorvel {

class ContentsView;
class MainMenuView;
class MenuButtonView;

/// The screen after the login and after every match. It shows the tab that `ChangeNavigationDisplay` names.
class MainScreenView : public BaseScreen {
public:
    MainScreenView() { screenName = ScreenNames::MainHomeScreen; }

    /// Always opens on the Home tab.
    void Show() override;

    NavigationButtonId CurrentNavigationState() const { return m_currentNavigationState; }
    NavigationButtonId PreviousNavigationState() const { return m_previousNavigationState; }

protected:
    void bind(Binder& scene) override;
    void onStart() override { Initialize(); }

private:
    void Initialize();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    /// An id that names no tab becomes the state, and leaves the visible tab as it is.
    void OnUpdateNavigationId(NavigationButtonId id);
    void showTab(NavigationButtonId tab);
    Task OnChangeOrientation();

    Ref<SceneObject> m_groupTopMenu;
    Ref<SceneObject> m_groupBodyMenu;
    Ref<MenuButtonView> m_menuButtonView;
    Ref<ContentsView> m_contentsView;
    Ref<MainMenuView> m_navigationBottomView;

    NavigationButtonId m_currentNavigationState = NavigationButtonId::None;
    NavigationButtonId m_previousNavigationState = NavigationButtonId::None;
    bool m_initialized = false;
};

} // namespace quorvel
