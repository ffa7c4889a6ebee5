#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Signals.h"

namespace quorvel {

class AnimationMediatorHome;
class NavigationButton;

/// The navigation bar: turns a tap, or an auto-select signal, into a change of tab, unless a flow holds the player.
class MainMenuView : public Component {
public:
    /// Marks Home as the open tab.
    Task Show(int delayTime = 0);
    void OnClickMenuButton(NavigationButtonId navId);
    /// Brings the free case's badge up to date.
    static void GetShopList();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onEnable() override;

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnReceiveAnimationSignal(const AnimationSignal& signal);
    void OnFlowCompleteFlag();
    bool ignoresTaps() const;
    void lendButtonsToTutorial() const;

    void WaitForNavigationList();
    void configure(NavigationButton& button) const;
    /// False when no enabled button has that id; none is selected then.
    bool select(NavigationButtonId id);
    static void pose(const NavigationButton& button);
    /// Lights the button of a tab that opened without it.
    void markOpen(NavigationButtonId id);

    NavigationGroups m_NavigationGroup = NavigationGroups::MainMenu;
    std::vector<Ref<AnimationMediatorHome>> m_animatedButtons;
    Ref<SceneObject> m_buttonCover;

    /// Empty until the navigation data has been read.
    std::vector<Ref<NavigationButton>> m_navigationButtons;
    bool m_didStarted = false;
    bool m_gameOverFlag = false;
};

} // namespace quorvel
