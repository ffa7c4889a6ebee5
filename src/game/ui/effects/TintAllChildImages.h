#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Colours a set of images at once: the listed ones, or with `automateAll` every active one on and below its object.
class TintAllChildImages : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    void SetTintColor(Color color) { tintColor = color; }
    void RebuildImageList();
    /// Images below an excluded object are still coloured.
    void ApplyTintToAllChildren(const Objects& excludedObjects = {});
    /// Whitens these among the images that were last listed.
    void ClearTint(const Objects& includedObjects);
    void ClearTint();

    bool automateAll = false;

protected:
    void bind(Binder& scene) override;

private:
    void paint(Color color, const Objects& objects, bool listed);

    Color tintColor;
    std::vector<Ref<Image>> imagesToTint;
    std::vector<Ref<Image>> _currentImages;
};

} // namespace quorvel
