#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace tindral {
class Animator;
} // namespace tindral

namespace quorvel {

class BasicAnimationHandler;

/// The stages of a sequence; it leaves out those that it does not need.
class AnimationStateHelper_i {
public:
    virtual void Phase1() = 0;
    virtual void Phase2() {}
    virtual void Phase3() {}
    virtual void Phase4() {}
    virtual void Phase5() {}
    virtual void Phase6() {}
    virtual void Phase7() {}
    virtual void Phase8() {}
    virtual void Phase9() {}
    virtual void Phase10() {}

protected:
    ~AnimationStateHelper_i() = default;
};

/// The base of a sequence in which the groups of a dialog animate in turn, each begun by the clip before it.
///
///     void Phase1() override { playGroup("badge", "OpenTrigger", guarded(this, &Promotion::Phase2)); }
class AnimationStateHelper : public Tracked {
public:
    struct vOAnimationState {
        Ref<BasicAnimationHandler> animationHandler;
        Ref<SceneObject> gameObjectGroup;
        Ref<Animator> animator;
    };

    virtual ~AnimationStateHelper() = default;

    /// The first registration of a name stays.
    void RegisterGameObject(std::string name, const Ref<SceneObject>& group, const Ref<BasicAnimationHandler>& handler,
                            const Ref<Animator>& animator);
    /// An unknown name is ignored.
    void SetVisibility(std::string_view name, bool isVisible);
    void SetAllVisibility(bool isVisible);

    virtual void StartAnimation() {}
    virtual void StopAnimation() {}
    virtual void DispatchFinishedAnimation() { OnAnimationSequenceFinished(Index); }

    /// What the owner knows this sequence by.
    int Index = -1;
    Event<int> OnAnimationSequenceFinished;

protected:
    /// Shows a group and fires its trigger; `nextPhase` runs once, inside the done event of its clip.
    void playGroup(const std::string& name, std::string_view trigger, Action<> nextPhase);

    std::map<std::string, vOAnimationState, std::less<>> payloadList;
};

} // namespace quorvel
