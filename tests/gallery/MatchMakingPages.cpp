/*
 * Follows a search for an opponent from the waiting screen to the filled prize pot. The room data
 * and the current room are set before the screen changes.
 */
#include "driver/Gallery.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vORoomData.h"
#include "game/rooms/model/RoomManager.h"

namespace quorvel {

GALLERY_PAGE(MatchMaking) {
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    applicationModel().CurrentRoomData = std::make_shared<vORoomData>(
        vORoomData{.RoomId = "5", .EntryFee = 100, .RoomImage = Sprite::named("room_5"), .TimeBeforeBot = 3});
    RoomManager::getRoomManager().setCurrentRoom(5, {100}, 100);
    changeScreen(ScreenNames::MatchMakingScreen);
    page.seconds(1.5);
    page.shot("searching");
    page.run("gone Searching");
    page.seconds(1);
    page.shot("coins");
    // Two entry fees of 100 make the pot of 200.
    page.run("expect PrizePot/Amount \"200\"");
    page.shot("found");
}

} // namespace quorvel
