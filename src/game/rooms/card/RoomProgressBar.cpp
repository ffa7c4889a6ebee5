/*
 * Draws a room's progress as layered fills with a percent figure and an outer shine. show() sets
 * all of them at once from one RewardProgress, while animate() moves the light and dark fills
 * frame by frame and leaves the boost fill and the shine as they are. Both write the figure
 * through showPercent().
 */
#include "game/rooms/card/RoomProgressBar.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rooms/card/RewardProgress.h"

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(RoomProgressBar);

void RoomProgressBar::bind(Binder& scene) {
    scene.field("currentProgressLightGreenBar", currentProgressLightGreenBar);
    scene.field("shouldBeProgressDarkGreenBar", shouldBeProgressDarkGreenBar);
    scene.field("m_boost_bar", m_boost_bar);
    scene.field("barOuterShine", barOuterShine);
    scene.field("progressCountInfo", progressCountInfo);
}

void RoomProgressBar::show(const RewardProgress& progress) {
    currentProgressLightGreenBar->setFillAmount(static_cast<float>(progress.percent()) / 100);
    shouldBeProgressDarkGreenBar->setFillAmount(progress.nextShare());
    m_boost_bar->setFillAmount(progress.boostedShare());
    barOuterShine->setActive(progress.nextMatchFillsWithBoost());
    showPercent(progress.percent());
}

void RoomProgressBar::showBoost(bool shown) const {
    m_boost_bar->setActive(shown);
}

Task RoomProgressBar::animate(float lightFrom, float lightTo, float darkFrom, float darkTo, float seconds) {
    setEnlarged(true);
    for (float elapsed = 0; elapsed < seconds;) {
        // Time is added before drawing, so the last pass reaches a share of exactly 1 and both
        // fills land on their targets. With zero seconds the loop is skipped and the fills stay
        // where they were.
        elapsed += Clock::deltaTime();
        const float share = clamp01(elapsed / seconds);
        currentProgressLightGreenBar->setFillAmount(std::lerp(lightFrom, lightTo, share));
        shouldBeProgressDarkGreenBar->setFillAmount(std::lerp(darkFrom, darkTo, share));
        co_await nextFrame();
        // The bar may have been destroyed during the wait, and its fields must not be touched
        // after that.
        if (!isAlive())
            co_return;
    }
    // A share such as 0.35 lies a little below its figure as a float.
    constexpr float slack = 0.001F;
    // The cast drops the fraction, so a share of 0.4567 reads 45%.
    showPercent(static_cast<int>(clamp01(lightTo) * 100 + slack));
    setEnlarged(false);
}

void RoomProgressBar::showPercent(int percent) const {
    // Zero leaves the text empty instead of showing "0%".
    progressCountInfo->setText(percent > 0 ? std::to_string(percent) + "%" : "");
}

void RoomProgressBar::setEnlarged(bool enlarged) const {
    object()->set("enlarged", enlarged);
    progressCountInfo->setActive(!enlarged);
}

} // namespace quorvel
