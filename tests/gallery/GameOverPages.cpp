/*
 * Shows the end of a match in each of its forms: overlay, popup, full screen, arcade and player
 * profile. The helpers fill the application model with two sample players and a wager, and the
 * result is handed to the mediator or view model before the form is opened. The pages then let
 * time pass, so that pictures catch the animation and the end of the rematch countdown.
 */
#include "driver/Gallery.h"
#include "gallery/SamplePlayer.h"
#include "game/gameover/GameOverArcadeOverlayView.h"
#include "game/gameover/GameOverMediator.h"
#include "game/gameover/GameOverOverlayView.h"
#include "game/gameover/GameOverScreenViewModel.h"
#include "game/gameover/GamePlayerProfileOverlayView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vORoomData.h"
#include "game/rooms/model/RoomManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {
namespace {

/// A match for 1000 a player with a house fee of 200.
void setUpPlayers() {
    ApplicationModel& model = applicationModel();
    model.PlayerData = samplePlayer("Ada Lovelace", 23, 8, 4);
    // The tags in the name show whether a form prints player names literally or reads them as
    // markup.
    model.OpponentData = samplePlayer("<b>Bank Shot</b> Bella", 31, 14, 7);
    model.CurrentRoomData = std::make_shared<vORoomData>();
    model.CurrentRoomData->EntryFee = 1000;
    // The wager is kept in two places, the room's data and the room manager, and both must hold
    // the same 1000.
    RoomManager::getRoomManager().setCurrentWager(1000);
    Wallet::getWallet().changeBalance(CurrencyType::Chips, 5000);
}

/// The same over a plain stand-in for the table.
void setUpMatch(drive::Page& page) {
    setUpPlayers();
    page.showQml(R"(Node { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#14805a" } })");
}

// Sets up the match and its result, then shows the overlay; the result comes first because the
// overlay has no result passed to it. The caller gets the overlay back to drive the rematch.
Ref<GameOverOverlayView> showResult(drive::Page& page, bool won, int rematchSeconds) {
    setUpMatch(page);
    GameOverMediator::current().SetResults(
        won, rematchSeconds, [] {}, [] {}, 200);
    auto overlay = page.show<GameOverOverlayView>("GameOverOverlay");
    overlay->Show();
    return overlay;
}

} // namespace

GALLERY_PAGE(GameOverWin) {
    const auto overlay = showResult(page, true, 15);
    page.seconds(0.5);
    page.shot("verdict");
    // The waits add up: verdict at 0.5 seconds, coins at 1.9 and paid at 4.4, the same moments as
    // on the losing page.
    page.seconds(1.4);
    page.shot("coins");
    page.seconds(2.5);
    page.shot("paid");
    overlay->StartRematch([] {});
    page.seconds(0.5);
    page.shot("asked");
}

GALLERY_PAGE(GameOverLoss) {
    const auto overlay = showResult(page, false, 15);
    page.seconds(1.9);
    page.shot("coins");
    page.seconds(2.5);
    page.shot("paid");
    page.run("tap Rematch");
    // The opponent's refusal is called for directly, after the player's own tap on Rematch, as no
    // second player takes part.
    overlay->OpponentUnavailable();
    overlay->rematchController()->HideRematchNotice();
    page.seconds(0.5);
    page.shot("refused");
}

// The popup form of the result, which only its popup id opens.
GALLERY_PAGE(GameOverPopup) {
    setUpMatch(page);
    const auto popups = page.show<PopupManager>("PopupLayer");
    GameOverMediator::current().SetResults(
        true, 15, [] {}, [] {}, 200);
    popups->OpenPopup(PopupId::GameOverPopup);
    page.seconds(1);
    page.shot("win");
    // With the second already passed this makes 16, just beyond the 15 given for the rematch.
    page.seconds(15);
    page.shot("expired");
    popups->ClosePopup(PopupId::GameOverPopup);
    // The first popup is closed before the result changes, so the loss is read by a popup opened
    // anew. This time the rematch gets 0 seconds.
    GameOverMediator::current().SetResults(
        false, 0, [] {}, [] {}, 200);
    popups->OpenPopup(PopupId::GameOverPopup);
    page.seconds(1);
    page.shot("loss");
}

// The full-screen form of the result, which only the display's full-screen entries open.
GALLERY_PAGE(GameOverScreen) {
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    setUpPlayers();
    const auto& model = GameOverScreenViewModel::current();
    model->SetResults(
        true, true, 10, [] {}, [] {});
    changeScreen(ScreenNames::GameOverScreen);
    page.seconds(1);
    page.shot("win");
    // Eleven seconds in all, one more than the ten given for the countdown.
    page.seconds(10);
    page.shot("expired");
    // Goes home in between, so that the loss is shown by a fresh change to the result screen and
    // not by the one already open.
    changeScreen(ScreenNames::MainHomeScreen);
    model->SetResults(
        false, false, 10, [] {}, [] {});
    changeScreen(ScreenNames::GameOverScreen);
    page.seconds(1);
    page.shot("loss");
    page.run("tap ScreenContinue");
    page.run("wait HomeScreen");
}

GALLERY_PAGE(GameOverArcade) {
    page.showQml(R"(Node { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#14805a" } })");
    // This form is shown without players or a result, so only the backdrop is set up.
    page.show<GameOverArcadeOverlayView>("GameOverArcadeOverlay")->Show();
}

GALLERY_PAGE(GameOverProfile) {
    setUpMatch(page);
    const auto profile = page.show<GamePlayerProfileOverlayView>("GamePlayerProfileOverlay");
    // Chosen before Show, so the profile opens for the side that is not player one.
    profile->m_isPlayerOne = false;
    profile->Show();
}

} // namespace quorvel
