#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Keeps a sibling of a horizontally filled image at the edge of the fill.
class PositionAtFillEdge : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<Image> fillImage;
    Ref<SceneObject> objectToMove;
};

} // namespace quorvel
