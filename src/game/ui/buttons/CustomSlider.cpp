/*
 * Keeps a slider, its optional fill bar and one of the two volumes in AudioManager in step. At
 * start the value goes from the manager to the slider, and after that each change goes from the
 * slider to the manager.
 */
#include "game/ui/buttons/CustomSlider.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(CustomSlider);

void CustomSlider::bind(Binder& scene) {
    scene.field("volumeSlider", volumeSlider);
    scene.optional("volumeBarFill", volumeBarFill);
    scene.field("volumeType", volumeType);
    scene.handler("OnVolumeSliderChanged", &CustomSlider::OnVolumeSliderChanged);
}

void CustomSlider::onStart() {
    const AudioManager& audio = AudioManager::Instance();
    // Set silently so that loading the stored volume does not count as a change by the user.
    volumeSlider->setValueSilently(volumeType == SoundType::backgroundMusic ? audio.BgmVolume() : audio.SfxVolume());
    // The silent set triggers no handler, so the bar has to be updated by hand.
    UpdateVolumeBarFill();
}

void CustomSlider::OnVolumeSliderChanged() {
    if (volumeType == SoundType::backgroundMusic)
        AudioManager::Instance().SetBgmVolume(volumeSlider->value());
    else
        AudioManager::Instance().SetSfxVolume(volumeSlider->value());
    UpdateVolumeBarFill();
}

void CustomSlider::UpdateVolumeBarFill() {
    if (volumeBarFill)
        volumeBarFill->setFillAmount(volumeSlider->value());
}

} // namespace quorvel
