#pragma once

#include "base/Ref.h"

namespace tindral {
class Button;
class SceneObject;
} // namespace tindral

namespace quorvel {

/// Gives the click sound to every button that has no sound of its own.
class SFXManager : public Tracked {
public:
    SFXManager();
    static SFXManager& Instance();

    /// A button clicks once however often it is hooked.
    void HookButton(const Ref<Button>& button);
    /// Inactive ones included.
    void HookButtonsIn(const Ref<SceneObject>& root);
    /// Also runs by itself after every scene load.
    void HookAllButtonsInScene();

private:
    void PlayClickSfx();
};

} // namespace quorvel
