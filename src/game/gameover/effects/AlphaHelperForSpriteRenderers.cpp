/*
 * Fades a group of pictures from one alpha to another. StartAlphaAnimationSequence sets the range
 * and start time, and onUpdate works out the alpha from the time passed until it raises
 * DoneAlphaSequence.
 */
#include "game/gameover/effects/AlphaHelperForSpriteRenderers.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(AlphaHelperForSpriteRenderers);

void AlphaHelperForSpriteRenderers::bind(Binder& scene) {
    scene.field("m_rendererGroup", m_rendererGroup);
    scene.field("m_duration", m_duration);
}

void AlphaHelperForSpriteRenderers::StartAlphaAnimationSequence(float startAlpha, float endAlpha, float duration) {
    ElapsedTime = 0;
    m_startAlpha = startAlpha;
    m_endAlpha = endAlpha;
    // A positive duration also stays for later calls: after one with 2, a call with 0 takes 2 as
    // well.
    if (duration > 0)
        m_duration = duration;
    setAlpha(startAlpha);
    m_startTime = Clock::time();
    m_startAlphaSequence = true;
}

void AlphaHelperForSpriteRenderers::SetDefaultAlphas() const {
    setAlpha(m_startAlpha);
}

void AlphaHelperForSpriteRenderers::StopAlphas() {
    m_startAlphaSequence = false;
    // SetDefaultAlphas gives 0 after this, and DoneAlphaSequence is not raised.
    m_endAlpha = ElapsedTime = m_startAlpha = 0;
}

void AlphaHelperForSpriteRenderers::onUpdate() {
    if (!m_startAlphaSequence)
        return;
    ElapsedTime = static_cast<float>(Clock::time() - m_startTime);
    // From 1 to 0 in 0.5 seconds, 0.2 seconds give a share of 0.4 and an alpha of 0.6. The clamp
    // makes a late update land exactly on the end alpha.
    const float share = m_duration > 0 ? std::clamp(ElapsedTime / m_duration, 0.0F, 1.0F) : 1.0F;
    setAlpha(m_startAlpha + (m_endAlpha - m_startAlpha) * share);
    if (ElapsedTime >= m_duration) {
        // Cleared before the event, so a listener can start the next fade from it.
        m_startAlphaSequence = false;
        ElapsedTime = 0;
        DoneAlphaSequence();
    }
}

void AlphaHelperForSpriteRenderers::setAlpha(float alpha) const {
    // Inactive pictures are skipped and keep their old opacity.
    for (const auto& renderer : m_rendererGroup)
        if (renderer && renderer->isActiveInHierarchy())
            renderer->setOpacity(alpha);
}

} // namespace quorvel
