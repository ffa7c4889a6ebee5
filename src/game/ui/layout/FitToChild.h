#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Keeps its object as wide as its one or two children together, and as high as the first.
class FitToChild : public Component {
protected:
    void onUpdate() override;
};

/// Keeps its object the size of another.
class FitToChildToTarget : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override { object()->setSize(target->size()); }

private:
    Ref<SceneObject> target;
};

} // namespace quorvel
