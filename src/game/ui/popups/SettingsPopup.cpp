/*
 * Closes itself and then sends the player to the main home screen by an event and a broadcast.
 */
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
    // The event is static, so listeners need no popup instance to subscribe.
    GoingHome();
    broadcast(LocalEvents::ChangeScreen, {.Id = 1, .Name = ScreenNames::MainHomeScreen}, NavigationButtonId::Home);
}

} // namespace quorvel
