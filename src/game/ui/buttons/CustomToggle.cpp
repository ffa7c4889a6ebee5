/*
 * Ties a switch to the vibration setting in AudioManager and shows the caption that fits its
 * position. If the feature is turned off, the switch is hidden and the setting is left untouched.
 */
#include "game/ui/buttons/CustomToggle.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(CustomToggle);

void CustomToggle::bind(Binder& scene) {
    scene.optional("switcher", switcher);
    scene.optional("m_onText", OnText);
    scene.optional("m_offText", OffText);
    scene.handler("OnSwitcherToggleChange", &CustomToggle::OnSwitcherToggleChange);
}

void CustomToggle::onStart() {
    if (!switcher)
        return;
    switcher->setActive(features().m_vibrationEnable);
    if (!features().m_vibrationEnable)
        return;
    // Silent, so the stored setting is not written straight back. The captions therefore need the
    // explicit call below.
    switcher->setOnSilently(AudioManager::Instance().Vibration());
    showCaption();
}

void CustomToggle::OnSwitcherToggleChange() {
    AudioManager::Instance().SetVibration(switcher->isOn());
    showCaption();
}

void CustomToggle::showCaption() {
    // The two conditions are opposites, so one caption is hidden whenever the other is shown.
    setActiveIfPresent(OnText, switcher->isOn());
    setActiveIfPresent(OffText, !switcher->isOn());
}

} // namespace quorvel
