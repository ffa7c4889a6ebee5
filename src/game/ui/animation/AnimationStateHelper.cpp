/*
 * Keeps the animated groups of a dialog under names and plays them one at a time. A derived
 * sequence registers its groups first, then has each phase call playGroup with the following phase
 * as the continuation.
 */
#include "game/ui/animation/AnimationStateHelper.h"

#include "engine/animation/Animator.h"
#include "game/ui/animation/BasicAnimationHandler.h"

namespace quorvel {

void AnimationStateHelper::RegisterGameObject(std::string name, const Ref<SceneObject>& group,
                                              const Ref<BasicAnimationHandler>& handler,
                                              const Ref<Animator>& animator) {
    // The struct lists the handler before the group, unlike the parameters.
    payloadList.try_emplace(std::move(name), vOAnimationState{handler, group, animator});
}

void AnimationStateHelper::SetVisibility(std::string_view name, bool isVisible) {
    if (const auto found = payloadList.find(name); found != payloadList.end())
        setActiveIfPresent(found->second.gameObjectGroup, isVisible);
}

void AnimationStateHelper::SetAllVisibility(bool isVisible) {
    for (const auto& [name, group] : payloadList)
        setActiveIfPresent(group.gameObjectGroup, isVisible);
}

void AnimationStateHelper::playGroup(const std::string& name, std::string_view trigger, Action<> nextPhase) {
    // Throws std::out_of_range for a name that was never registered, unlike SetVisibility.
    const vOAnimationState& group = payloadList.at(name);
    group.gameObjectGroup->setActive(true);
    // Subscribed before the trigger fires, so the end of the clip cannot be missed.
    group.animationHandler->OnDoneAnimation.add(this,
                                                [this, relay = group.animationHandler, next = std::move(nextPhase)] {
                                                    // Removed before next() runs. If the next phase
                                                    // plays the same group, it adds a new listener for
                                                    // this object, which a later removeAll would drop as
                                                    // well.
                                                    relay->OnDoneAnimation.removeAll(this);
                                                    next();
                                                });
    group.animator->setTrigger(trigger);
}

} // namespace quorvel
