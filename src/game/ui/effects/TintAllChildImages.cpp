/*
 * Paints the images held in `_currentImages`, a working list taken from the children or from
 * `imagesToTint`. Tinting and the full clear rebuild it first; the selective clear uses it as it
 * stands.
 */
#include "game/ui/effects/TintAllChildImages.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(TintAllChildImages);

void TintAllChildImages::bind(Binder& scene) {
    scene.field("automateAll", automateAll);
    scene.field("tintColor", tintColor);
    scene.field("imagesToTint", imagesToTint);
}

void TintAllChildImages::RebuildImageList() {
    _currentImages = automateAll ? object()->componentsInChildren<Image>() : imagesToTint;
}

void TintAllChildImages::ApplyTintToAllChildren(const Objects& excludedObjects) {
    RebuildImageList();
    paint(tintColor, excludedObjects, false);
}

// An empty list whitens nothing here, whereas an empty exclusion list in `ApplyTintToAllChildren`
// tints everything.
void TintAllChildImages::ClearTint(const Objects& includedObjects) {
    paint(Color::white(), includedObjects, true);
}

void TintAllChildImages::ClearTint() {
    RebuildImageList();
    paint(Color::white(), {}, false);
}

/// Paints the images whose objects are among `objects`, or those that are not.
void TintAllChildImages::paint(Color color, const Objects& objects, bool listed) {
    // The list can outlive its images, hence the check before each use.
    for (const auto& image : _currentImages)
        if (image && (std::ranges::count(objects, image->object()) > 0) == listed)
            image->setColor(color);
}

} // namespace quorvel
