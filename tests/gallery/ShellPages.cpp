/*
 * Takes the game through its start: the loading bar, maintenance, a refusing server and the first
 * dialog a player can open for help. Server behaviour is set before the start or the tap that
 * meets it.
 */
#include "driver/Gallery.h"
#include "game/shell/Launch.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

GALLERY_PAGE(ShellBoot) {
    launchGame();
    page.run("wait LoadingBar/\"90%\"");
    page.shot("loading");
}

GALLERY_PAGE(ShellLogin) {
    page.run("server maintenance on Back soon,We are brushing the cloth. Please try again in a few minutes.");
    page.startGame("WarningPopup");
    page.seconds(1);
    page.shot("maintenance");
    // The delay is set before the tap, so the picture a second later still shows the connecting
    // state.
    page.run("server maintenance off\nserver delay 100 2000\ntap WarningPopup/Accept\nseconds 1");
    page.shot("connecting");
}

GALLERY_PAGE(ShellRefused) {
    page.run("server refuse 100 5");
    page.startGame("StartButton");
}

GALLERY_PAGE(ShellHowToPlay) {
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    DialogManager::GetInstance()->OpenDialog(DialogId::HowToPlayDialog);
    page.seconds(1);
    page.shot("open");
    page.run("tap GotIt\ngone HowToPlayDialog");
}

} // namespace quorvel
