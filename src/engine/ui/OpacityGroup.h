#pragma once

#include "engine/scene/Component.h"

namespace tindral {

/// Fades an object with all below it, and can switch off their controls or let the pointer pass through them.
class OpacityGroup : public Component {
public:
    float alpha() const { return object()->opacity(); }
    void setAlpha(float alpha) { object()->setOpacity(alpha); }

    bool interactable = true;
    bool blocksPointer = true;

protected:
    void bind(Binder& scene) override;
};

/// Fades a group that a template may leave out.
inline void setAlphaIfPresent(const Ref<OpacityGroup>& group, float alpha) {
    if (group)
        group->setAlpha(alpha);
}

} // namespace tindral
