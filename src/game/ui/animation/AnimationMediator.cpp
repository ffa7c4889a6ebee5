/*
 * Drives a panel through its intro and outro by firing animator triggers and waiting for the clip
 * to report its end. Show activates the panel and starts the intro, and Hide starts the outro or
 * hides at once. The clip's end event reaches OnAnimationEventEnd, which uses State to tell which
 * of the two clips has ended, moves on to the active or default pose and runs the matching
 * callback. State is therefore what links the coroutines to the clip events.
 */
#include "game/ui/animation/AnimationMediator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

REGISTER_COMPONENT(AnimationMediator);

namespace {

/// The trigger and name of an optional clip that holds a panel out of sight until its intro begins.
constexpr std::string_view closedPose = "Closed";

void callIfSet(Action<> callback) { // NOLINT(*-unnecessary-value-param): the callback may replace itself.
    if (callback)
        callback();
}

} // namespace

void AnimationMediator::bind(Binder& scene) {
    scene.optional("m_container", m_container);
    scene.field("m_animator", m_animator);
    scene.field("m_defaultTrigger", m_defaultTrigger);
    scene.field("m_openTrigger", m_openTrigger);
    scene.field("m_closeTrigger", m_closeTrigger);
    scene.field("m_activeTrigger", m_activeTrigger);
    scene.field("m_disabledTrigger", m_disabledTrigger);
    scene.handler("OnAnimationEventEnd", &AnimationMediator::OnAnimationEventEnd);
    scene.handler("OnClick", &AnimationMediator::OnClick);
}

Task AnimationMediator::Show(int delayTime) {
    if (delayTime >= 1)
        co_await delay(delayTime);
    // The object may have been destroyed during the wait, so this check has to come before members
    // are touched.
    if (!isAlive())
        co_return;
    activate();
    // The intro trigger fires only in a later frame. Without this pose the activated panel could
    // be seen in its old pose until then.
    if (m_animator->hasTrigger(closedPose))
        m_animator->play(closedPose);
    PlayIntroAnimation();
}

Task AnimationMediator::Hide(int delayTime) {
    if (delayTime >= 1)
        co_await delay(delayTime);
    // A panel that is already out of sight plays no outro, so this call leads to no
    // outroEndCallback.
    if (!isAlive() || !isActiveInHierarchy())
        co_return;
    // Cutting the outro short goes straight to ForceHide, which does not run outroEndCallback and
    // leaves State at Outro.
    if (State == MediatorState::Outro)
        ForceHide();
    else
        PlayOutroAnimation();
}

void AnimationMediator::activate() {
    setActive(true);
    setActiveIfPresent(m_container, true);
}

void AnimationMediator::ForceHide() {
    setActive(false);
    setActiveIfPresent(m_container, false);
}

// The trigger is taken by value so that the suspended coroutine owns its text. A view or reference
// would depend on the caller's string outliving the wait.
Task AnimationMediator::play(MediatorState state, std::string trigger, int delayTime) {
    co_await delay(delayTime);
    State = state;
    // Tested after the wait, because the animator may be gone by then.
    if (m_animator)
        m_animator->setTrigger(trigger);
}

void AnimationMediator::PlayCustomAnimation(std::string_view trigger) {
    if (m_animator && m_animator->isActiveAndEnabled())
        m_animator->setTrigger(trigger);
}

void AnimationMediator::DoDisable() {
    m_isDisabled = true;
    // An inactive panel is brought up without an intro, so that the disabled pose can be seen.
    if (!isActiveInHierarchy())
        activate();
    PlayDisabledAnimation();
}

void AnimationMediator::OnAnimationEventEnd() {
    if (State == MediatorState::Intro) {
        PlayActiveAnimation();
        callIfSet(introEndCallback);
    }
    if (State == MediatorState::Outro) {
        // This takes effect in a later frame, so State is still Outro while ForceHide and the
        // callback below run. In the same way, introEndCallback above still sees Intro.
        PlayDefaultAnimation();
        ForceHide();
        callIfSet(outroEndCallback);
    }
}

void AnimationMediator::OnClick() {
    RaiseClickedMenuButtonEvent(component<NavigationButton>()->NavigationId);
}

} // namespace quorvel
