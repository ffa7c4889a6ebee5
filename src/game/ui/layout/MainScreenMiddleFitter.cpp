/*
 * Derives the object's size and centre in each frame from the world positions of three corner
 * markers, and does nothing while one of them is missing.
 */
#include "game/ui/layout/MainScreenMiddleFitter.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(MainScreenMiddleFitter);

void MainScreenMiddleFitter::bind(Binder& scene) {
    scene.optional("m_cAboveLeftAnchor", m_cAboveLeftAnchor);
    scene.optional("m_cAboveRightAnchor", m_cAboveRightAnchor);
    scene.optional("m_cBelowLeftAnchor", m_cBelowLeftAnchor);
}

void MainScreenMiddleFitter::updateSizeAndPosition() {
    if (!m_cAboveLeftAnchor || !m_cAboveRightAnchor || !m_cBelowLeftAnchor)
        return;
    const Vec2 aboveLeft = m_cAboveLeftAnchor->worldPosition();
    const Vec2 aboveRight = m_cAboveRightAnchor->worldPosition();
    const Vec2 belowLeft = m_cBelowLeftAnchor->worldPosition();

    // The size is set in local units, so the corners are converted before they are subtracted. The
    // absolute value keeps it positive whichever way the axes run.
    SceneObject& self = *object();
    const Vec2 corner = self.worldToLocal(aboveLeft);
    self.setSize(
        {std::abs(self.worldToLocal(aboveRight).x - corner.x), std::abs(self.worldToLocal(belowLeft).y - corner.y)});
    // Halfway between the left and right markers, and halfway between the upper and lower ones.
    self.setWorldPosition({(aboveRight.x + aboveLeft.x) / 2, (belowLeft.y + aboveRight.y) / 2});
}

} // namespace quorvel
