#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Slider;
} // namespace tindral

namespace quorvel {

enum class SoundType { soundEffects = 0, backgroundMusic = 1 };

/// Binds a slider to the volume of the music or of the sound effects.
class CustomSlider : public Component {
public:
    void OnVolumeSliderChanged();
    void UpdateVolumeBarFill();

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<Slider> volumeSlider;
    /// For a slider that does not draw its own fill.
    Ref<Image> volumeBarFill;
    SoundType volumeType = SoundType::soundEffects;
};

} // namespace quorvel
