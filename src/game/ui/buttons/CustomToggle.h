#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Toggle;
} // namespace tindral

namespace quorvel {

/// Binds a switch, and its two captions, to the player's vibration setting.
class CustomToggle : public Component {
public:
    void OnSwitcherToggleChange();

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void showCaption();

    Ref<Toggle> switcher;
    Ref<SceneObject> OnText;
    Ref<SceneObject> OffText;
};

} // namespace quorvel
