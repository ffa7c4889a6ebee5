/*
 * Pictures the match table while aiming, with a fixed arrangement of balls, in six skins and at
 * the end of a match. Each page shows MatchStage and wraps it in a PracticeTable. Balls move in
 * the simulation first; the pages then bring the view up to date with updateAllVisualPoolBalls,
 * and the cue is aimed last.
 */
#include "driver/Gallery.h"
#include "game/match/assets/CueCache.h"
#include "game/match/assets/TableCache.h"
#include "game/match/effects/GameVFXManager.h"
#include "game/support/PracticeTable.h"

namespace quorvel {
namespace {

// Runs the whole shot in the simulation with no page time in between, so the pictures start from
// balls at rest. The cue is pointed after that, because the closest legal ball depends on where
// the balls stopped.
void playBreak(const PracticeTable& practice) {
    PracticeTable::ball(0).setMovable(false);
    PracticeTable::table().takeShot(960, 0.004, 0, 0);
    PracticeTable::table().runToRest();
    practice.view->updateAllVisualPoolBalls();
    practice.cue->pointCueAtClosestLegalBall(PracticeTable::ball(0), *TableState::Instance().m_cRuleset);
    practice.cue->lockSoftAngle(1.2F);
}

} // namespace

GALLERY_PAGE(TableAiming) {
    const PracticeTable practice(page.show("MatchStage"));
    page.seconds(0.6);
    page.shot("rack");

    playBreak(practice);
    page.run("press PowerNotch\nmove 0 320");
    page.shot("pull");
    page.run("release");

    page.show("SpinDialog")->setActive(true);
    page.run("press SpinBall\nmove 90 -120");
    page.shot("spin");
}

// The cue ball aims at the eight on an open table; 3 has rolled a little to the right and 4 upwards, and the rest
// touch the cushions, over which the polygon of the simulation is drawn in the second picture.
GALLERY_PAGE(TableGeometry) {
    const PracticeTable practice(page.show("MatchStage"));
    const auto radius = static_cast<float>(PracticeTable::ball(0).getRadius());
    // The farthest a ball's centre may lie from the middle: one radius short of 116.5 and 59, so
    // that the edges of 9, 10, 14 and 15 just meet a cushion.
    const Vec2 limit{116.5F - radius, 59 - radius};
    practice.arrange({{0, {-40, -20}},
                      {8, {30, 8}},
                      {3, {-60, 30}},
                      {4, {-40, 30}},
                      {2, {-80, 30}},
                      {9, {-limit.x, 0}},
                      {10, {limit.x, 20}},
                      {14, {50, limit.y}},
                      {15, {-50, -limit.y}}});
    PracticeTable::ball(3).initVelocity(9, 0);
    PracticeTable::ball(4).initVelocity(0, 9);
    PracticeTable::table().runToRest();
    practice.view->updateAllVisualPoolBalls();
    practice.cue->setAngles(-66.5F, 0);
    page.seconds(0.6);
    page.shot("foul");
    practice.view->addTableOutline();
    page.frames(1);
    page.shot("outline");
}

GALLERY_PAGE(TableSkins) {
    const PracticeTable practice(page.show("MatchStage"));
    const auto effects = practice.part<GameVFXManager>();
    playBreak(practice);
    int family = 0;
    for (const int cue : {6, 105, 206, 301, 404, 605}) {
        // The count goes up before it is used: the first round takes table 1 with effect index 0
        // and cue 6, the last takes table 6 with index 5 and cue 605.
        practice.view->applySkin(*TableCache::getTableCache().getTable(++family));
        practice.cue->updateCueGraphics(CueCache::getCueCache().getCue(cue)->m_cSprite);
        page.seconds(0.6);
        effects->PlayPocketVFX(family - 1, true, false, false, cue, 25);
        page.seconds(0.3);
        page.shot(std::to_string(family));
    }
}

GALLERY_PAGE(TableEndings) {
    // The PracticeTable is a temporary that ends with this statement; the page keeps just the
    // effects, as no ball is played here.
    const auto effects = PracticeTable(page.show("MatchStage")).part<GameVFXManager>();
    const auto end = [&](const char* name, bool won, int cue) {
        effects->PlayFinalBallVFX(0, won, true, cue, 25);
        page.seconds(0.8);
        page.shot(name);
        // Clears the effect once it is pictured, so that the next ending does not play over it.
        effects->DestroyVFX();
    };
    end("victory", true, 301);
    end("defeat", false, 301);
    end("dragon", true, 404);
}

} // namespace quorvel
