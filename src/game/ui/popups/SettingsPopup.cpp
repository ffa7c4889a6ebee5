#include "game/ui/popups/SettingsPopup.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"

namespace quorvel {

REGISTER_COMPONENT(SettingsPopup);

void SettingsPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.handler("GotoHome", &SettingsPopup::GotoHome);
}

void SettingsPopup::GotoHome() {
    OnClose();
    // PENDING(shell): PreloaderManager switches back to the application scene, or loads it.
    broadcast(LocalEvents::ChangeScreen, {.Id = 1, .Name = ScreenNames::MainHomeScreen}, NavigationButtonId::Home);
}

} // namespace quorvel
