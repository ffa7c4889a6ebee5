#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Lays its object, a sibling of the table's container, around that container with fixed margins.
class CustomAdjustUIGameBackground : public Component {
public:
    void ForceUpdateUI();
    void UpdateBackgroundSize();

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onLateUpdate() override;

private:
    Ref<SceneObject> tableContainer;
    float leftOffset = -340.94F;
    float rightOffset = -340.94F;
    float topOffset = -132.7445F;
    float bottomOffset = -232.7445F;
    Bounds m_lastContainerBounds;
};

/// Makes the `AspectFitter` of its object follow the height on a squarish screen, and the width on a wide one.
class ForceAlignBAckgroundToTable : public Component {
public:
    void AdjustAspectRatio();

protected:
    void onUpdate() override { AdjustAspectRatio(); }
};

} // namespace quorvel
