/*
 * Rescales the children of a container and the spacing of their layout whenever the screen size
 * changes, choosing between two sets of factors by aspect ratio. Both are worked out from stored
 * originals, so repeated adjustments do not add up.
 */
#include "game/ui/layout/ElementScaleAdjuster.h"

#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

namespace quorvel {

REGISTER_COMPONENT(ElementScaleAdjuster);

void ElementScaleAdjuster::bind(Binder& scene) {
    scene.field("container", container);
    scene.field("layoutGroup", layoutGroup);
    scene.field("minAspectRatio", minAspectRatio);
    scene.field("scaleFactor", scaleFactor);
    scene.field("spacingTightnessFactor", spacingTightnessFactor);
    scene.field("originalElementScale", originalElementScale);
}

void ElementScaleAdjuster::onStart() {
    lastScreenSize = Screen::size();
}

void ElementScaleAdjuster::onUpdate() {
    // The exchange stores the new size and hands back the old one, so one change leads to one
    // adjustment.
    if (std::exchange(lastScreenSize, Screen::size()) != Screen::size())
        AdjustElementScalesAndSpacing();
}

void ElementScaleAdjuster::AdjustElementScalesAndSpacing() {
    // Must be read before the spacing is first overwritten: 20 becomes 10 on a wide screen and
    // stays 10 at the next adjustment, not 5.
    if (!originalSpacing)
        originalSpacing = layoutGroup->spacing;
    const bool wide = Screen::aspectRatio() > minAspectRatio;
    for (const auto& card : container->children())
        card->setScale(originalElementScale * (wide ? scaleFactor : 1));
    layoutGroup->spacing = *originalSpacing * (wide ? spacingTightnessFactor : 1);
    CenterContent();
}

void ElementScaleAdjuster::CenterContent() {
    container->setAnchoredPosition({0, container->anchoredPosition().y});
}

} // namespace quorvel
