/*
 * Plays a mediator's animation along with the base popup's show and hide.
 */
#include "game/ui/popups/WaitingPopup.h"

#include "engine/scene/Binder.h"
#include "game/ui/animation/AnimationMediator.h"

namespace quorvel {

REGISTER_COMPONENT(WaitingPopup);

void WaitingPopup::onWake() {
    if (!anim)
        anim = component<AnimationMediator>();
}

void WaitingPopup::Show() {
    BasePopup::Show();
    anim->Show();
}

void WaitingPopup::Hide() {
    BasePopup::Hide();
    // Unlike Show, this also runs for a popup discarded before it was ever shown.
    if (anim)
        anim->Hide();
}

} // namespace quorvel
