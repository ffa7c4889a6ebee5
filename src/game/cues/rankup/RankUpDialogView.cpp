/*
 * Plays the rank-up as a chain of events in which a handler typically unsubscribes itself and
 * triggers the next stage. Show draws both cards in their old state and starts the canvas intro;
 * then come the mask, the burn, the star's flight in onUpdate, and the landing. When the star's
 * last animation ends, the new level goes into the target's data, the card is redrawn late in that
 * frame and the statistics are filled, to grow once the content reports a complete cycle. The card
 * data and both levels must be set before Show. The target's record is shared with its other
 * holders, who see its Level and CurrentRank change along the way.
 */
#include "game/cues/rankup/RankUpDialogView.h"

#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Camera.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/rankup/PropertiesDetailsView.h"
#include "game/cues/rankup/RankUpDialogViewV2.h"
#include "game/cues/rankup/RankUpPartViews.h"
#include "game/cues/rankup/StarArc.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(RankUpDialogView);

namespace {

// Integer division, so with a cap of 5 the levels 10 to 14 share rank 2 and level 15 begins rank
// 3. A cap below 1 is raised to 1 to avoid dividing by zero.
int rankOf(int level) {
    return level / std::max(features().m_rankUpCap, 1);
}

// The owned cue's rarity takes precedence; the record's Type stands in when there is no owned cue.
int rarityOf(const vOCueCardData& data) {
    return data.InventoryCue ? static_cast<int>(data.InventoryCue->getRarity()) : data.Type;
}

} // namespace

void RankUpDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_renderCamera", m_renderCamera);
    scene.field("m_largeStar", m_largeStar);
    scene.field("m_maskView", m_maskView);
    scene.field("m_maskAnimator", m_maskAnimator);
    scene.field("m_contentView", m_contentView);
    scene.field("m_contentAnimator", m_contentAnimator);
    scene.field("m_targetCardView", m_targetCardView);
    scene.field("m_targetAnimator", m_targetAnimator);
    scene.field("m_targetRenderTexture", m_targetRenderTexture);
    scene.field("m_slowParticles", m_slowParticles);
    scene.field("m_steadyParticles", m_steadyParticles);
    scene.field("m_fastParticles", m_fastParticles);
    scene.field("m_shimmer", m_shimmer);
    scene.field("m_tail", m_tail);
    scene.field("m_properties", m_properties);
}

Ref<SceneObject> RankUpDialogView::LargeStar() const {
    return m_largeStar->object();
}

// Setup that must happen once, before anything touches m_canvasView or m_cardToBurn, as both are
// found here and not in bind. The canvas is looked up by name and used at once, so a child of that
// name must exist.
void RankUpDialogView::firstShow() {
    const Ref<SceneObject> canvas = object()->findChild("CanvasForRenderTextureRankUp");
    canvas->setActive(true);
    canvas->component<CanvasLayer>()->setCamera(m_renderCamera);
    m_canvasView = canvas->component<CanvasRankupAnimationView>();
    m_cardToBurn = m_canvasView->GetSourceCard();
    QuorvelLogger::Log("CardToBurn:1");
    // This subscription is made here and not in subscribe(), but unsubscribe() releases it with
    // the others.
    m_largeStar->DidFinishedAnimation.addUnique(this, &RankUpDialogView::OnDidFinishedAnimation);
    for (const auto& group : {m_slowParticles, m_steadyParticles, m_fastParticles, m_targetRenderTexture})
        group->setActive(false);
    m_largeStar->SetAnimationDefault();
}

void RankUpDialogView::Show() {
    // The flag admits firstShow once. OnClose reads it too, to know whether m_canvasView has been
    // found.
    if (!std::exchange(m_wasShown, true))
        firstShow();
    BaseDialog::Show();
    if (m_cueDataToBurn) {
        QuorvelLogger::Log("CardToBurn:2 Level:{}", m_cueDataToBurn->Level);
        QuorvelLogger::Log("CardToBurn:Rarity:{}", rarityOf(*m_cueDataToBurn));
    } else {
        QuorvelLogger::Log("CardToBurn: is null");
    }
    QuorvelLogger::Log("CardToBurn:3");
    if (m_cueDataToBurn) {
        m_cardToBurn->DisableBookmark(true);
        m_cardToBurn->DisableInUse(true);
        m_cardToBurn->SetCueData(m_cueDataToBurn);
        m_cardToBurn->SetDetailsFromResource();
        m_cardToBurn->UpdateBookmarkDisplay(false);
        m_cardToBurn->ShowInUseTab(false);
    }
    if (m_cueDataToUpgrade) {
        // The card has to appear as it was before the rank-up, so the old level and rank are
        // written before the card reads the record. With a cap of 5, a PreviousLevel of 14 gives
        // CurrentRank 2. OnDidFinishedAnimation later writes the new values.
        m_cueDataToUpgrade->Level = PreviousLevel;
        // The rank that the card holds before the flight; its index is the star that the flight lights.
        m_cueDataToUpgrade->CurrentRank = rankOf(PreviousLevel);
        m_targetCardView->CueDataSource(m_cueDataToUpgrade);
        m_properties->UpdateCueNameAndTier(m_cueDataToUpgrade->CardName,
                                           RankUpDialogViewV2::TranslateRarity(rarityOf(*m_cueDataToUpgrade)));
    }
    m_targetAnimator->setTrigger("hide");
    // The handlers must be in place before the canvas starts its intro, because the end of that
    // intro is what moves the sequence on.
    subscribe();
    m_canvasView->Show();
}

void RankUpDialogView::subscribe() {
    m_maskView->DidFinishMaskIntro.addUnique(this, &RankUpDialogView::OnDidFinishMaskIntro);
    m_maskView->LargeStarFlag.addUnique(this, &RankUpDialogView::OnLargeStarFlag);
    m_maskView->DoneBurning.addUnique(this, &RankUpDialogView::OnDoneBurning);
    m_maskView->HideLargeStarGlow.addUnique(this, &RankUpDialogView::OnDoneBurning);
    m_contentView->CycleComplete.addUnique(this, &RankUpDialogView::OnCycleComplete);
    m_canvasView->IntroCardToBurnFinished.addUnique(this, &RankUpDialogView::OnIntroCardToBurnFinished);
    m_canvasView->IntroCardToUpgradeFinished.addUnique(this, &RankUpDialogView::OnIntroCardToUpgradeFinished);
}

// Covers stages that have already removed their own handler as well as those not yet reached, so
// closing at any point leaves none of these events calling this dialog. It goes through
// m_canvasView, so firstShow must have run.
void RankUpDialogView::unsubscribe() {
    const std::array<Event<>*, 8> events{&m_maskView->DidFinishMaskIntro,
                                         &m_maskView->LargeStarFlag,
                                         &m_maskView->DoneBurning,
                                         &m_maskView->HideLargeStarGlow,
                                         &m_contentView->CycleComplete,
                                         &m_largeStar->DidFinishedAnimation,
                                         &m_canvasView->IntroCardToBurnFinished,
                                         &m_canvasView->IntroCardToUpgradeFinished};
    for (Event<>* event : events)
        event->removeAll(this);
}

// Removing the handler before triggering makes this a one-shot step: a repeated event cannot start
// the mask intro again. The handlers below follow the same pattern.
void RankUpDialogView::OnIntroCardToBurnFinished() {
    m_canvasView->IntroCardToBurnFinished.remove(this, &RankUpDialogView::OnIntroCardToBurnFinished);
    m_maskAnimator->setTrigger("intro");
}

void RankUpDialogView::OnDidFinishMaskIntro() {
    m_maskView->DidFinishMaskIntro.remove(this, &RankUpDialogView::OnDidFinishMaskIntro);
    m_maskAnimator->setTrigger("pullup_mask");
    for (const auto& group : {m_slowParticles, m_fastParticles, m_steadyParticles, m_shimmer})
        group->setActive(true);
    AudioManager::Instance().PlaySfx("sfx_cue_burn");
}

// The large star plays in three parts: sequence 0 here, sequence 1 after the pause that follows
// the burn, and sequence 2 when its flight lands.
void RankUpDialogView::OnLargeStarFlag() {
    m_maskView->LargeStarFlag.remove(this, &RankUpDialogView::OnLargeStarFlag);
    m_largeStar->StartAnimationSequence_0();
}

void RankUpDialogView::OnDoneBurning() {
    // The end of the burn and the end of the star's glow both lead here; whichever comes first.
    if (std::exchange(m_didBurn, true))
        return;
    m_maskView->DoneBurning.remove(this, &RankUpDialogView::OnDoneBurning);
    m_maskView->HideLargeStarGlow.remove(this, &RankUpDialogView::OnDoneBurning);
    QuorvelLogger::Log("Done Burning!");
    m_maskAnimator->setTrigger("close");
    // The flight starts at once while the target card waits for the pause. With the default speed
    // and duration the star lands after about 1.35 s, so the card begins to appear at 0.5 s, with
    // the star still on its way.
    StartToMoveStar();
    m_afterBurn = ShowCardToUpgradeAfterBurn();
}

// Runs alongside the flight. The task is kept in m_afterBurn so that OnClose can cancel it during
// the pause, before it shows a card on a dialog that is going away.
Task RankUpDialogView::ShowCardToUpgradeAfterBurn() {
    co_await delay(burnPauseMillis);
    m_canvasView->ClearStarRankOnToUpgradeCard();
    m_canvasView->ShowCardToUpgrade(m_cueDataToUpgrade);
    m_targetRenderTexture->setActive(true);
    m_tail->setActive(true);
    m_largeStar->StartAnimationSequence_1();
}

// Records the ends of the flight and lets onUpdate carry it out. The target index is the old rank:
// with a cap of 5 and PreviousLevel 14, CurrentRank is 2, so targetRankStar is 2 and
// lastRankedStar is 1. Without data or a matching star, m_starMoving stays false and nothing
// moves.
void RankUpDialogView::StartToMoveStar() {
    if (!m_cueDataToUpgrade)
        return;
    totalDisplayedStar = rarityOf(*m_cueDataToUpgrade);
    targetRankStar = m_cueDataToUpgrade->CurrentRank;
    lastRankedStar = targetRankStar - 1;
    QuorvelLogger::Log("StartToMoveStar: totalDisplayedStar:{} lastRankedStar:{}", totalDisplayedStar, lastRankedStar);
    m_targetStar = m_targetCardView->GetStar(targetRankStar);
    if (!m_targetStar)
        return;
    const Ref<SceneObject> star = LargeStar();
    // The start position and scale are captured once, because moveStar interpolates from these
    // fixed values and not from where the star stood in the last frame.
    m_startPosition = star->worldPosition();
    m_startScale = star->scale();
    m_targetPosition = m_targetStar->worldPosition();
    m_targetScale = {targetStarScale, targetStarScale};
    m_startTime = Clock::time();
    canAlign = true;
    m_starMoving = true;
}

void RankUpDialogView::onUpdate() {
    if (m_starMoving)
        moveStar();
}

void RankUpDialogView::moveStar() {
    // If the target star is gone, the flight ends where the large star happens to be, without the
    // landing sound or sequence 2.
    if (!m_targetStar) {
        m_starMoving = false;
        return;
    }
    if (canAlign)
        m_targetPosition = m_targetStar->worldPosition();
    // The centre lies one world unit below the middle, so that the star bows up over the road between the cards.
    m_centre = (m_startPosition + m_targetPosition) * 0.5F + Vec2{0, -1};
    // Both ends are expressed relative to the centre, and the centre is added back after the
    // interpolation. A start of (0, 0) and a target of (4, 0) give the centre (2, -1) and the
    // vectors (-2, 1) and (2, 1). They are recomputed each frame because the target may have
    // moved.
    m_startVector = m_startPosition - m_centre;
    m_endVector = m_targetPosition - m_centre;

    // Elapsed time as a share of the flight, multiplied by speed: 0.75 s of 1.5 s at speed 1 is
    // 0.5. It can exceed 1 after a long frame, so it is clamped before easing.
    const auto fraction = static_cast<float>((Clock::time() - m_startTime) / duration) * speed;
    const float eased = star_arc::smooth(std::clamp(fraction, 0.0F, 1.0F));
    const Ref<SceneObject> star = LargeStar();
    // The test uses the raw share, not the eased one, so the snap comes at 90 percent of the time:
    // 1.35 s by default, or 0.675 s at speed 2.
    if (fraction < snapFraction) {
        star->setWorldPosition(star_arc::slerp(m_startVector, m_endVector, eased) + m_centre);
        star->setScale(m_startScale + (m_targetScale - m_startScale) * eased);
        return;
    }
    // The flags are cleared first so that this landing runs once; the star is then put exactly on
    // its target, as the curve was left before its end.
    m_starMoving = false;
    canAlign = false;
    star->setWorldPosition(m_targetPosition);
    star->setScale(m_targetScale);
    AudioManager::Instance().PlaySfx("sfx_cue_rankup");
    m_largeStar->StartAnimationSequence_2();
}

// The real target card takes over from the render texture: the card is told to show before the
// texture is switched off in the same call.
void RankUpDialogView::OnIntroCardToUpgradeFinished() {
    m_canvasView->IntroCardToUpgradeFinished.remove(this, &RankUpDialogView::OnIntroCardToUpgradeFinished);
    QuorvelLogger::Log("OnIntroCardToUpgradeFinished");
    showTargetCard();
    m_contentAnimator->setTrigger("showtargetcard");
    m_targetRenderTexture->setActive(false);
}

// Two handlers lead here, and their order is not fixed. The state test lets the first one start
// the animation and keeps the second from replaying it.
void RankUpDialogView::showTargetCard() {
    if (m_targetAnimator->state() == "Hidden")
        m_targetAnimator->play("Show");
}

void RankUpDialogView::OnDidFinishedAnimation() {
    m_largeStar->DidFinishedAnimation.remove(this, &RankUpDialogView::OnDidFinishedAnimation);
    showTargetCard();
    if (m_cueDataToUpgrade) {
        m_cueDataToUpgrade->Level = NewLevel;
        m_cueDataToUpgrade->CurrentRank = rankOf(NewLevel);
        // Raised inside the null check, which is why refreshCardToUpgrade can use the data without
        // testing it.
        m_refreshCardToUpgrade = true;
        m_properties->UpdateStats(*m_cueDataToUpgrade);
    }
    LargeStar()->setActive(false);
    m_contentAnimator->setTrigger("Intro");
}

// The flag is cleared as it is read, so one request leads to one redraw.
void RankUpDialogView::onLateUpdate() {
    if (std::exchange(m_refreshCardToUpgrade, false))
        refreshCardToUpgrade();
}

void RankUpDialogView::refreshCardToUpgrade() {
    m_targetCardView->CueDataSource(m_cueDataToUpgrade);
    m_targetCardView->UpdateRanking(m_cueDataToUpgrade->CurrentRank);
}

// Starts the growth of the rows. It relies on UpdateStats having run in OnDidFinishedAnimation; on
// untouched rows both ends of the growth would be 0.
void RankUpDialogView::OnCycleComplete() {
    m_contentView->CycleComplete.remove(this, &RankUpDialogView::OnCycleComplete);
    m_properties->StartPopulateData();
}

// A second call while closing does nothing. A dialog that was never shown skips unsubscribe, since
// its canvas view has not been found. The flight and the pending pause are stopped before the base
// class closes the dialog.
void RankUpDialogView::OnClose() {
    if (isClosing())
        return;
    if (m_wasShown)
        unsubscribe();
    m_starMoving = false;
    canAlign = false;
    m_afterBurn.cancel();
    BaseDialog::OnClose();
}

// Logs this dialog's own id; the id and index passed in are ignored.
void RankUpDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {}", nameOf(m_dialog_id));
}

void RankUpDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace quorvel
