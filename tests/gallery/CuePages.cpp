#include "driver/Gallery.h"

namespace quorvel {

GALLERY_PAGE(CueDetails) {
    page.run("server preset regular");
    page.run("server give cards 1 10");
    page.startGame();
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#2");
    page.run("wait CuesDialog");
    page.seconds(1);
    page.shot("ready");
    page.run("tap CuesDialog/LevelUp/Active");
    page.seconds(1);
    page.shot("levelling");
}

GALLERY_PAGE(CueUpsellDialog) {
    page.run("server preset regular");
    page.run("server set gold 300");
    page.run("server give cards 1 10");
    page.startGame();
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#2");
    page.run("tap CuesDialog/LevelUp/Upsell");
    page.run("wait PurchaseConfirmationGoldPopup");
    page.seconds(1);
    page.shot("gold");
}

} // namespace quorvel
