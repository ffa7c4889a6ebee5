#pragma once

#include "base/Action.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace tindral {
class Animator;
}

namespace quorvel {

enum class MediatorState { Intro, Outro, Default, Active, Normal, Selected, Unselected, Disabled };

/// Shows and hides a panel through the intro and outro clips of an animator, such as `MediatorAnimator.qml`.
///
/// Delays are milliseconds. A `Play...` step sets `State` and fires its trigger in a later frame even without one.
class AnimationMediator : public Component {
public:
    /// Without a delay the panel is active when the call returns.
    virtual Task Show(int delayTime = 0);
    /// Plays the outro, or cuts short one that has begun.
    virtual Task Hide(int delayTime = 0);
    void ForceHide();

    Task PlayIntroAnimation(int delayTime = 0) { return play(MediatorState::Intro, m_openTrigger, delayTime); }
    Task PlayOutroAnimation(int delayTime = 0) { return play(MediatorState::Outro, m_closeTrigger, delayTime); }
    Task PlayActiveAnimation(int delayTime = 0) { return play(MediatorState::Active, m_activeTrigger, delayTime); }
    Task PlayDefaultAnimation(int delayTime = 0) { return play(MediatorState::Default, m_defaultTrigger, delayTime); }
    Task PlayDisabledAnimation(int delayTime = 0) {
        return play(MediatorState::Disabled, m_disabledTrigger, delayTime);
    }
    /// Fires a trigger now, if the animator is running, and leaves `State` alone.
    void PlayCustomAnimation(std::string_view trigger);
    void ForceChangeState(MediatorState state) { State = state; }

    void DoDisable();
    /// The disabled pose stays until the next `Show` or `Hide`.
    void DoEnable() { m_isDisabled = false; }

    /// The event at the end of the intro and outro clips.
    virtual void OnAnimationEventEnd();
    /// Reports the id of the `NavigationButton` on the same object.
    virtual void OnClick();
    void RaiseClickedMenuButtonEvent(NavigationButtonId id) const { ClickedMenuButton(id); }

    MediatorState State = MediatorState::Intro;
    bool m_isDisabled = false;
    Action<> introEndCallback;
    Action<> outroEndCallback;
    Event<NavigationButtonId> ClickedMenuButton;

protected:
    void bind(Binder& scene) override;
    void activate();

private:
    Task play(MediatorState state, std::string trigger, int delayTime);

    /// Shown and hidden together with the mediator's own object.
    Ref<SceneObject> m_container;
    Ref<Animator> m_animator;
    std::string m_defaultTrigger = "DefaultTrigger";
    std::string m_openTrigger = "OpenTrigger";
    std::string m_closeTrigger = "CloseTrigger";
    std::string m_activeTrigger = "ActiveTrigger";
    std::string m_disabledTrigger = "DisabledTrigger";
};

} // namespace quorvel
