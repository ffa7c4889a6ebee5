#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace quorvel {

/// Passes the events of animation clips on to code: `ClipEvent { handler: "DoneAnimation" }`.
class BasicAnimationHandler : public Component {
public:
    void StartAnimation() { OnStartAnimation(); }
    void MidAnimation();
    void DoneAnimation() { OnDoneAnimation(); }
    /// The value tells the steps of one clip apart.
    void CallCustom(int value) { OnCallCustom(value); }

    Event<> OnDoneAnimation;
    Event<> OnStartAnimation;
    Event<> OnMidAnimation;
    Event<int> OnCallCustom;

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
