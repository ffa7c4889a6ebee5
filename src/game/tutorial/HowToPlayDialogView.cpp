/*
 * Connects the scene's "ClickedGotIt" handler to a method that records the press in the
 * preferences and then closes the dialog.
 */
#include "game/tutorial/HowToPlayDialogView.h"

#include "engine/scene/Binder.h"
#include "platform/Preferences.h"

namespace quorvel {

REGISTER_COMPONENT(HowToPlayDialogView);

void HowToPlayDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.handler("ClickedGotIt", &HowToPlayDialogView::ClickedGotIt);
}

void HowToPlayDialogView::ClickedGotIt() {
    Preferences::setInt("CLICKED FTUE TUTORIAL", 1);
    OnClose();
}

} // namespace quorvel
