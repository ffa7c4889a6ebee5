#include "game/ui/popups/SettingsPopup.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/shell/PreloaderManager.h"

namespace quorvel {

REGISTER_COMPONENT(SettingsPopup);

void SettingsPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.handler("GotoHome", &SettingsPopup::GotoHome);
}

void SettingsPopup::GotoHome() {
    OnClose();
    if (PreloaderManager::IsApplicationSceneLoaded()) {
        PreloaderManager::EnableLoadedSceneObjects(0);
        PreloaderManager::DisableLoadedSceneObjects(1);
    } else {
        PreloaderManager::Instance().LoadScene(PreloaderManager::applicationScene);
    }
    broadcast(LocalEvents::ChangeScreen, {.Id = 1, .Name = ScreenNames::MainHomeScreen}, NavigationButtonId::Home);
}

} // namespace quorvel
