/*
 * Fits a background to the table's container and sets an AspectFitter by the shape of the screen.
 * The background is laid out at the start and again, late in the frame, when the container's world
 * bounds differ from those last recorded.
 */
#include "game/ui/layout/TableBackground.h"

#include "base/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

namespace quorvel {

REGISTER_COMPONENT(CustomAdjustUIGameBackground);
REGISTER_COMPONENT(ForceAlignBAckgroundToTable);

namespace {
constexpr float widestSquarishScreen = 1.4F;
constexpr float ratioOnSquarishScreen = 1.8F;
} // namespace

void CustomAdjustUIGameBackground::bind(Binder& scene) {
    scene.optional("tableContainer", tableContainer);
    scene.field("leftOffset", leftOffset);
    scene.field("rightOffset", rightOffset);
    scene.field("topOffset", topOffset);
    scene.field("bottomOffset", bottomOffset);
}

void CustomAdjustUIGameBackground::onStart() {
    // Layout rules are applied first, so that the container is measured after they have run.
    ForceUpdateUI();
    UpdateBackgroundSize();
}

void CustomAdjustUIGameBackground::onLateUpdate() {
    if (tableContainer && tableContainer->worldBounds() != m_lastContainerBounds)
        UpdateBackgroundSize();
}

void CustomAdjustUIGameBackground::ForceUpdateUI() {
    LayoutRule::applyAll();
}

void CustomAdjustUIGameBackground::UpdateBackgroundSize() {
    if (!tableContainer)
        return;
    SceneObject& background = *object();
    background.setAnchors(tableContainer->anchorMin(), tableContainer->anchorMax());
    background.setPivot(tableContainer->pivot());
    // Negative margins reach outwards: with the default -340.94 on the left and right, the
    // background is 681.88 wider than the span between its anchors.
    background.setOffsets({leftOffset, bottomOffset}, {-rightOffset, -topOffset});
    // Comes after the offsets, so that the container's position has the last word.
    background.setAnchoredPosition(tableContainer->anchoredPosition());
    // Without this record onLateUpdate would lay the background out again in each frame.
    m_lastContainerBounds = tableContainer->worldBounds();

    const auto [min, max] = background.offsets();
    Log::info(fmt::format("Updated Background: Offsets Min ({:.2f}, {:.2f}), Max ({:.2f}, {:.2f})", min.x, min.y, max.x,
                          max.y));
}

void ForceAlignBAckgroundToTable::AdjustAspectRatio() {
    AspectFitter& fitter = *component<AspectFitter>();
    // A 4:3 screen, about 1.33, counts as squarish, and so does exactly 1.4. A height of 1000 then
    // gives a width of 1800.
    if (Screen::aspectRatio() <= widestSquarishScreen) {
        fitter.mode = AspectFitter::Mode::HeightControlsWidth;
        fitter.aspectRatio = ratioOnSquarishScreen;
    } else {
        // Only the mode changes here; the ratio keeps the value it last had.
        fitter.mode = AspectFitter::Mode::WidthControlsHeight;
    }
}

} // namespace quorvel
