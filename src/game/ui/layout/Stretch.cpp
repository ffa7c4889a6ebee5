/*
 * Sizes rectangles against their parent or the canvas. Several of the components share fillParent,
 * which pins a rectangle to all four sides of its parent. Some act once at the start, others in
 * each frame, and StretchToScreenHelper only when it is called.
 */
#include "game/ui/layout/Stretch.h"

#include "base/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(StretchHorizontalByPercent);
REGISTER_COMPONENT(StretchVerticalByPercent);
REGISTER_COMPONENT(StretchToParent);
REGISTER_COMPONENT(StretchToParentByPercent);
REGISTER_COMPONENT(StretchToScreenHelper);
REGISTER_COMPONENT(StretchImageProportionallyAtFullscreen);
REGISTER_COMPONENT(VerticalGroup);

namespace {

// Offsets count from the anchors, and up is positive, so the top margin is negated. Margins of 200
// above and 100 below leave 700 of a parent 1000 high.
void fillParent(SceneObject& object, float topMargin = 0, float bottomMargin = 0) {
    object.setAnchors({0, 0}, {1, 1});
    object.setOffsets({0, bottomMargin}, {0, -topMargin});
}

} // namespace

void StretchHorizontalByPercent::bind(Binder& scene) {
    scene.field("offsetView", offsetView);
    scene.field("topOffset", topOffset);
    scene.field("bottomOffset", bottomOffset);
    scene.field("atStartOnly", AtStartOnly);
}

// The start has already set the dimensions once, whatever AtStartOnly says.
void StretchHorizontalByPercent::onUpdate() {
    if (!AtStartOnly)
        SetDimensions();
}

void StretchHorizontalByPercent::SetDimensions() {
    offsetView->setPivot({0.5F, 0.5F});
    fillParent(*offsetView, topOffset, bottomOffset);
}

void StretchToParent::onStart() {
    if (object()->parent())
        fillParent(*object());
}

void StretchToParentByPercent::bind(Binder& scene) {
    scene.field("m_horizontalMax", m_horizontalMax);
    scene.field("m_verticalMax", m_verticalMax);
}

void StretchToParentByPercent::AdjustChildSize() {
    // A parent of 800 by 600 with shares of 0.5 and 1 gives 400 by 600.
    if (const auto parent = object()->parent())
        object()->setSizeDelta(parent->size() * Vec2{m_horizontalMax, m_verticalMax});
    else
        Log::error(object()->path() + " has no parent to stretch to.");
}

// RevertToOriginal restores these values, so it depends on the start having run first.
void StretchToScreenHelper::onStart() {
    originalAnchoredPosition = object()->anchoredPosition();
    originalSizeDelta = object()->sizeDelta();
    originalAnchorMin = object()->anchorMin();
    originalAnchorMax = object()->anchorMax();
}

void StretchToScreenHelper::StretchToFullWidth() {
    SceneObject& box = *object();
    // Read before the anchors change, so that the vertical offsets written back are the ones the
    // object had. Only the horizontal ones become zero.
    const Bounds offsets = box.offsets();
    box.setAnchors({0, box.anchorMin().y}, {1, box.anchorMax().y});
    box.setOffsets({0, offsets.min.y}, {0, offsets.max.y});
}

void StretchToScreenHelper::RevertToOriginal() {
    object()->setAnchors(originalAnchorMin, originalAnchorMax);
    object()->setSizeDelta(originalSizeDelta);
    object()->setAnchoredPosition(originalAnchoredPosition);
}

void StretchImageProportionallyAtFullscreen::bind(Binder& scene) {
    scene.optional("targetImage", targetImage);
}

void StretchImageProportionallyAtFullscreen::onUpdate() {
    // Tries again in each frame until a sprite is there, then stops. A later change of screen size
    // does not refit the image by itself.
    if (!isStretched)
        StretchToScreen();
}

void StretchImageProportionallyAtFullscreen::StretchToScreen() {
    if (!targetImage || !targetImage->sprite())
        return;
    const Vec2 picture = targetImage->sprite().size();
    const Vec2 screen = Screen::canvasSize();
    // The smaller of the two ratios keeps the whole picture visible and its proportions intact:
    // 1000 by 500 on a canvas of 2000 by 1500 is scaled by 2, not 3, to 2000 by 1000.
    targetImage->object()->setSize(picture * std::min(screen.x / picture.x, screen.y / picture.y));
    isStretched = true;
}

void VerticalGroup::bind(Binder& scene) {
    scene.optional("gameObjectA", gameObjectA);
    scene.optional("gameObjectB", gameObjectB);
}

void VerticalGroup::AdjustLayout() {
    // The height of gameObjectA is read at the time of the call, so a later change to it needs
    // another call.
    if (gameObjectA && gameObjectB)
        fillParent(*gameObjectB, gameObjectA->height());
    else
        Log::error(object()->path() + " needs both of its rectangles.");
}

} // namespace quorvel
