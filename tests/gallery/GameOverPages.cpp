#include "driver/Gallery.h"
#include "game/gameover/GameOverArcadeOverlayView.h"
#include "game/gameover/GameOverMediator.h"
#include "game/gameover/GameOverOverlayView.h"
#include "game/gameover/GamePlayerProfileOverlayView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/rooms/model/RoomManager.h"

namespace quorvel {
namespace {

std::shared_ptr<vOPlayerData> player(std::string name, int level, int avatar, int division) {
    const auto data = std::make_shared<vOPlayerData>();
    data->PlayerName = std::move(name);
    data->Level = level;
    data->AvatarId = avatar;
    data->DivisionId = data->DivisionIdOld = division;
    return data;
}

/// A match for 1000 a player with a house fee of 200, over a plain stand-in for the table.
void setUpMatch(drive::Page& page) {
    ApplicationModel& model = applicationModel();
    model.PlayerData = player("Ada Lovelace", 23, 8, 4);
    model.OpponentData = player("<b>Bank Shot</b> Bella", 31, 14, 7);
    model.CurrentRoomData = std::make_shared<vORoomData>();
    model.CurrentRoomData->EntryFee = 1000;
    RoomManager::getRoomManager().setCurrentWager(1000);
    Wallet::getWallet().changeBalance(CurrencyType::Chips, 5000);
    page.showQml(R"(Node { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#14805a" } })");
}

Ref<GameOverOverlayView> showResult(drive::Page& page, bool won, int rematchSeconds) {
    setUpMatch(page);
    GameOverMediator::current().SetResults(
        won, rematchSeconds, [] {}, [] {}, 200);
    const auto overlay = page.show<GameOverOverlayView>("GameOverOverlay");
    overlay->Show();
    return overlay;
}

} // namespace

GALLERY_PAGE(GameOverWin) {
    showResult(page, true, 15);
    page.seconds(0.5);
    page.shot("verdict");
    page.seconds(1.4);
    page.shot("coins");
    page.seconds(2.5);
    page.shot("paid");
}

GALLERY_PAGE(GameOverLoss) {
    showResult(page, false, 0);
    page.seconds(1.9);
    page.shot("coins");
    page.seconds(2.5);
    page.shot("paid");
}

GALLERY_PAGE(GameOverArcade) {
    page.showQml(R"(Node { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#14805a" } })");
    page.show<GameOverArcadeOverlayView>("GameOverArcadeOverlay")->Show();
}

GALLERY_PAGE(GameOverProfile) {
    setUpMatch(page);
    const auto profile = page.show<GamePlayerProfileOverlayView>("GamePlayerProfileOverlay");
    profile->m_isPlayerOne = false;
    profile->Show();
}

} // namespace quorvel
