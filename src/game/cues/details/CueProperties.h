#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// One statistic of the cue details: bars of the current value, the next level's and the maximum, with its figures.
class CueProperties : public Component {
public:
    void SetActualProgress(float fill) const;
    void SetPredictedProgress(float fill) const;
    void SetFinalValue(float fill) const;
    void SetFinalValue(std::string_view text) const;
    void SetLabel(std::string_view text) const;
    void SetEstimateValue(std::string_view text) const;
    /// The light sweep over the bars.
    void ShowParticle(bool shown) const;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_progressBarActual;
    Ref<Image> m_progressPrediction;
    Ref<Image> m_progressBarMax;
    Ref<Text> m_labelInfo;
    Ref<Text> m_estimateValueInfo;
    Ref<Text> m_finalValueInfo;
    Ref<SceneObject> m_particleLightSweepContainer;
};

} // namespace quorvel
