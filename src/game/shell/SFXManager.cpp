/*
 * Hooks one shared click handler onto buttons whose object has an empty "sound" text, and
 * subscribes to scene loads so that the buttons of a new scene get it too.
 */
#include "game/shell/SFXManager.h"

#include "base/Instances.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

SFXManager::SFXManager() {
    // Buttons made after the scene has loaded are missed until the next load, unless they go
    // through `HookButton` or `HookButtonsIn`.
    Scenes::loaded.add(this, &SFXManager::HookAllButtonsInScene);
}

SFXManager& SFXManager::Instance() {
    return instanceOf<SFXManager>();
}

void SFXManager::HookButton(const Ref<Button>& button) {
    if (button->object()->get("sound").text().empty())
        button->clicked.addUnique(this, &SFXManager::PlayClickSfx);
}

void SFXManager::HookButtonsIn(const Ref<SceneObject>& root) {
    for (const auto& button : root->componentsInChildren<Button>(Search::All))
        HookButton(button);
}

void SFXManager::HookAllButtonsInScene() {
    for (const auto& button : findComponents<Button>(Search::All))
        HookButton(button);
}

void SFXManager::PlayClickSfx() {
    AudioManager::Instance().PlayClickSFX();
}

} // namespace quorvel
