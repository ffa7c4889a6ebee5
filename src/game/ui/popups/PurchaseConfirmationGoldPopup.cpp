/*
 * Delays the base close after an accept: the panel goes first, while the root stays for the pause.
 */
#include "game/ui/popups/PurchaseConfirmationGoldPopup.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(PurchaseConfirmationGoldPopup);

namespace {

constexpr double pauseSeconds = 0.55;

} // namespace

void PurchaseConfirmationGoldPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.field("popup", popup);
    scene.handler("OnExit", &PurchaseConfirmationGoldPopup::OnExit);
}

void PurchaseConfirmationGoldPopup::OnClose() {
    UnsubscribeAll();
    // An exit click or an already hidden popup closes at once. Otherwise the panel goes after one
    // frame and the base close follows 0.55 seconds later.
    if (isExitClicked || !isActiveInHierarchy())
        BasePopup::OnClose();
    else
        startRoutine(closeAfterPause());
}

Routine PurchaseConfirmationGoldPopup::closeAfterPause() {
    co_await nextFrame();
    popup->setActive(false);
    co_await delaySeconds(pauseSeconds);
    BasePopup::OnClose();
}

} // namespace quorvel
