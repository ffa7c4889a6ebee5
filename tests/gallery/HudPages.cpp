/*
 * Brings the in-game display into fixed states and takes a named picture of each one. showHud
 * fills the application model and the wager, shows the view over a table and hands it back, and
 * the display pages then drive that view through its methods. The arcade and tutorial pages choose
 * their mode before they call showHud, so the view comes up in it. The flat ball page stands apart
 * and turns a single ball without a table.
 */
#include "driver/Gallery.h"
#include "gallery/SamplePlayer.h"
#include "game/hud/InGameHudView.h"
#include "game/hud/SpinSelectIconView.h"
#include "game/hud/rails/BallView.h"
#include "game/hud/tutorial/FTUEInGameOverlayView.h"
#include "game/match/controller/MatchTexts.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/rooms/model/RoomManager.h"
#include "game/support/PracticeTable.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {
namespace {

/// The display over a racked table.
Ref<InGameHudView> showHud(drive::Page& page) {
    // Players and wager are stored before the view is shown, so they are there for whatever it
    // reads as it appears.
    applicationModel().PlayerData = samplePlayer("Ada Lovelace", 23, 8, 4);
    applicationModel().OpponentData = samplePlayer("Bank Shot Bella", 31, 14, 7);
    RoomManager::getRoomManager().setCurrentWager(1250);
    const PracticeTable practice(page.show("MatchStage"));
    practice.showControls(false);
    auto hud = page.show<InGameHudView>("InGameHud");
    page.frames(2);
    return hud;
}

} // namespace

GALLERY_PAGE(Hud) {
    const auto hud = showHud(page);
    hud->StartTimerPlayer(20);
    hud->ShowBallTypeInfo(match_text::cYOUR_ARE_BREAKING.localized());
    page.seconds(0.6);
    page.shot("break");

    // The table is still open, so the groups are mixed: 11 and 14 are stripes, 3 is a solid.
    for (const int ball : {11, 3, 14})
        hud->AddBallToBottomRail(ball);
    page.seconds(2.6);
    page.shot("open-table");

    hud->HideBottomRail();
    // The player gets the solids and the opponent the stripes. Balls 3, 11 and 14 are left out
    // because the bottom rail has just shown them.
    for (const int ball : {1, 2, 4, 5, 6, 7})
        hud->AddBallToPlayerRail(ball);
    for (const int ball : {9, 10, 12, 15})
        hud->AddBallToOpponentRail(ball);
    // The spin is set on the selector itself, so the display has to be told to move its dot.
    findComponent<SpinSelectIconView>()->SetPercentages(0.5F, 0.6F);
    hud->UpdateSpinDotLocation();
    page.seconds(3);
    page.shot("groups");

    hud->StopTimerPlayer();
    hud->StartTimerOpponent(4);
    page.seconds(2.8);
    hud->ShowBallTypeInfo(match_text::cOPPONENT_TURN.localized(),
                          match_text::c8BALL_FOUL_CUE_BALL_POCKETED.localized());
    page.seconds(0.6);
    page.shot("foul");
}

GALLERY_PAGE(HudArcade) {
    InGameHudView::SetArcadeMode(true);
    const auto hud = showHud(page);
    hud->SetArcadeModeTime(187'000);
    hud->SetArcadeModeRackCount(2);
    for (const int ball : {4, 12, 1, 9, 7, 15}) {
        hud->AddBallToRailArcadeMode(ball);
        hud->UpdateArcadeModeScore(2'150);
        page.seconds(0.2);
    }
    page.seconds(0.4);
    page.shot("running");
    hud->SetArcadeModeTime(9'000);
    page.seconds(1);
    page.shot("ending");
}

GALLERY_PAGE(HudTutorial) {
    FTUEModule::Instance().HasFinishedFTUE = false;
    FTUEModule::Instance().SetFTUEStates(FTUEStates::STATE_2);
    const auto hud = showHud(page);
    hud->EnableAngleHelper(true);
    hud->EnableTextDragFingerToAim(true);
    page.seconds(0.7);
    page.shot("aim");

    // The aiming hints go off before the shooting hints come on, which keeps the two steps apart
    // in the pictures.
    hud->EnableAngleHelper(false);
    hud->EnableTextDragFingerToAim(false);
    hud->EnableGoodJob(true);
    hud->EnablePowerHelper(true);
    hud->EnableTextDragDownPowerToShoot(true);
    page.seconds(0.7);
    page.shot("shoot");
}

GALLERY_PAGE(HudCuePanel) {
    features().m_emojiOn = false;
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    showHud(page);
    page.run("tap CueButton");
}

GALLERY_PAGE(HudFlatBall) {
    const auto ball = page.show<BallView>("FlatBall");
    ball->object()->setSize({200, 200});
    ball->object()->setLocalPosition({160, 0});
    ball->SetBallValue(11);
    ball->SetStripeColor({0.85F, 0.15F, 0.15F, 1});
    ball->StartRotate();
}

} // namespace quorvel
