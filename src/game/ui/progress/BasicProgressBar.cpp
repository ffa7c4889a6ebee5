/*
 * Sets a bar's fill directly, or stores a start, a target and a clock from which onUpdate works
 * out the fill frame by frame until the target is reached.
 */
#include "game/ui/progress/BasicProgressBar.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(BasicProgressBar);

namespace {
constexpr float fillTolerance = 1e-6F;
}

void BasicProgressBar::bind(Binder& scene) {
    scene.optional("m_bar", m_bar);
    scene.optional("m_container", m_container);
}

void BasicProgressBar::UpdateProgressBar(float progress) {
    if (m_bar)
        m_bar->setFillAmount(progress);
}

void BasicProgressBar::UpdateProgressBarByAnimation(float duration, float startAmount, float targetAmount) {
    // A call during a running animation replaces it. The start fill is set at once rather than on
    // the next update.
    m_clock = {duration};
    m_startFillAmount = startAmount;
    m_targetFillAmount = targetAmount;
    m_canAnimate = true;
    UpdateProgressBar(startAmount);
}

void BasicProgressBar::onUpdate() {
    if (!m_canAnimate || !m_bar)
        return;
    m_bar->setFillAmount(mix(m_startFillAmount, m_targetFillAmount, m_clock.advance()));
    const float fill = m_bar->fillAmount();
    // With a bar 300 wide and a fill of 0.5 the indicator stands at x = 150.
    if (m_container)
        m_container->setLocalPosition({m_bar->object()->width() * fill, 0});
    m_canAnimate = std::abs(fill - m_targetFillAmount) >= fillTolerance;
}

} // namespace quorvel
