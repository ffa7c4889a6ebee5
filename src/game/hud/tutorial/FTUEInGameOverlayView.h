#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"
#include "game/tutorial/FTUEWrapper.h"

namespace quorvel {

class GameOverlayManager;
class QuickChatMainView;

/// Guides a new player through the first match: hands that show the gestures, hints, praise and numbered steps.
class FTUEInGameOverlayView : public Component, public FTUEOverlay_i {
public:
    void Show();
    void Hide() { setActive(false); }

    void EnableAngleHelper(bool value) const;
    void EnablePowerHelper(bool value) const;
    void EnableTextDragFingerToAim(bool value) const;
    void EnableTextDragDownPowerToShoot(bool value) const;
    void EnableGoodJob(bool value) const;
    void EnablePerfect(bool value) const;

    // The numbered steps, of which one shows at a time.
    bool IsInStateMode() const { return m_stateMode; }
    void SetModeToStates(bool value) { m_stateMode = value; }
    void ShowState(FTUEStates state) const;
    void NextState() override;
    void HideAllStates() const { ShowState(FTUEStates::NONE); }
    void ClearDisplayOfCurrentState() const { HideAllStates(); }
    /// Hides the first arrow that shows, and its hand.
    void ClearArrowOnCurrentState() const;
    void ClickEndOfState4();
    void ClickEndOfState5();
    void ClickEndOfState8();

    /// Ends the tutorial match: goes home, where its reward waits.
    Task ClaimFTUERoomRewardCase(Action<> playCallback = {});
    void GotoAnotherScreen(ScreenNames screenName, NavigationButtonId navId) const;
    /// For the step that starts play.
    void AddPlayCallback(Action<> playCallback) { PlayCallback = std::move(playCallback); }

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void showGuides(bool shown) const;

    /// An arrow and its hand have the same index.
    std::vector<Ref<SceneObject>> m_arrowLists;
    std::vector<Ref<SceneObject>> m_handPointerLists;
    /// From the first state on.
    std::vector<Ref<FTUEWrapper>> m_states;
    Ref<GameOverlayManager> m_gameOverlayManager;
    Ref<QuickChatMainView> m_quickChatView;
    Ref<SceneObject> m_arrowHelper;
    Ref<SceneObject> m_arrowHand;
    Ref<SceneObject> m_powerHelper;
    Ref<SceneObject> m_powerHand;
    Ref<SceneObject> m_textDragDownPower;
    Ref<SceneObject> m_textDragDownFingerToAim;
    Ref<SceneObject> m_goodJob;
    Ref<FTUEWrapper> m_perfect;
    bool m_stateMode = false;

    Action<> PlayCallback;
    int m_rightKeyPresses = 0;
};

} // namespace quorvel
