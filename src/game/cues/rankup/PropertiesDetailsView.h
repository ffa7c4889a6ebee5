#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct vOCueCardData;

/// One statistic in the rank-up dialog: its bar grows from the current value to the next level's in 1.5 s while the
/// remaining gain counts down.
class PropertyDetails : public Component {
public:
    static constexpr float DURATION = 1.5F;

    void ChangeLabel(std::string_view text) const;
    void StartDefault();
    void UpdateFinalMaxBar() const;
    void UpdateCurrentBar(float value) const;
    void UpdatePredicitonBar() const;
    void UpdatePropertyValue(float value) const;
    void UpdatePredictedValue(float value) const;
    /// One step of the animation.
    void UpdateValues();

    bool StartUpdate = false;
    float PredictedValue = 0;
    float CurrentValue = 0;
    float TotalValue = 99;
    float FinalMaxValue = 0;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void step(float seconds);

    Ref<Image> m_predictionBar;
    Ref<Image> m_currentBar;
    Ref<Image> m_barMax;
    Ref<Text> m_predictionInfo;
    Ref<Text> m_propertyInfo;
    Ref<Text> m_labelInfo;

    float m_elapsedTime = 0;
    float m_currentProxyValue = 0;
};

/// The statistic rows of the rank-up dialog, for the cue that ranked up.
class PropertiesDetailsView : public Component {
public:
    /// The values of the cue at the level its owned cue holds now, with the bars reset.
    void UpdateStats(const vOCueCardData& data);
    /// The bars start to grow.
    void StartPopulateData() const;
    void StartDefault() const;
    void UpdateCueNameAndTier(std::string_view name, std::string_view tier) const;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    std::vector<Ref<PropertyDetails>> rows() const;
    void writeLabels() const;

    Ref<PropertyDetails> m_powerProperty;
    Ref<PropertyDetails> m_spinProperty;
    Ref<PropertyDetails> m_guidelineProperty;
    Ref<PropertyDetails> m_timeProperty;
    Ref<PropertyDetails> m_precisionProperty;
    Ref<Text> m_cueNameInfo;
    Ref<Text> m_cueTierInfo;
};

} // namespace quorvel
