/*
 * Passes values straight to the bars and labels of one row: the callers supply ready fill amounts
 * and finished texts, and nothing is computed or kept here. bind has to fill the references first,
 * since the setters use them unchecked.
 */
#include "game/cues/details/CueProperties.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(CueProperties);

void CueProperties::bind(Binder& scene) {
    scene.field("m_progressBarActual", m_progressBarActual);
    scene.field("m_progressPrediction", m_progressPrediction);
    scene.field("m_progressBarMax", m_progressBarMax);
    scene.field("m_labelInfo", m_labelInfo);
    scene.field("m_estimateValueInfo", m_estimateValueInfo);
    scene.field("m_finalValueInfo", m_finalValueInfo);
    // The only part a template may leave out, hence the check in ShowParticle.
    scene.optional("m_particleLightSweepContainer", m_particleLightSweepContainer);
}

void CueProperties::SetActualProgress(float fill) const {
    m_progressBarActual->setFillAmount(fill);
}

void CueProperties::SetPredictedProgress(float fill) const {
    m_progressPrediction->setFillAmount(fill);
}

// The number fills the maximum's bar; the overload for text writes its figure. A caller that wants
// both calls both.
void CueProperties::SetFinalValue(float fill) const {
    m_progressBarMax->setFillAmount(fill);
}

void CueProperties::SetFinalValue(std::string_view text) const {
    m_finalValueInfo->setText(text);
}

void CueProperties::SetLabel(std::string_view text) const {
    m_labelInfo->setText(text);
}

void CueProperties::SetEstimateValue(std::string_view text) const {
    m_estimateValueInfo->setText(text);
}

void CueProperties::ShowParticle(bool shown) const {
    if (m_particleLightSweepContainer)
        m_particleLightSweepContainer->setActive(shown);
}

} // namespace quorvel
