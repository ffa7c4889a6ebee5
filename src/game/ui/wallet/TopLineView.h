#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class AnimationMediator;

/// Slides the home screen's top line in and out after a delay in milliseconds: `TopLine.qml`.
///
/// A later call does not cancel one that is still waiting.
class TopLineView : public Component {
public:
    Task Show(int delayTime = 0) { return slide(true, delayTime); }
    Task Hide(int delayTime = 0) { return slide(false, delayTime); }

protected:
    void bind(Binder& scene) override;

private:
    Task slide(bool in, int delayTime);

    Ref<AnimationMediator> groupAnimation;
};

} // namespace quorvel
