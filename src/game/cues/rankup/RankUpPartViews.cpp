/*
 * Turns outside calls into animator triggers and particle stops, and clip events back into C++
 * events. Control runs in a loop: a method sets a trigger, a clip plays, the clip calls a handler
 * that bind registered by name, and that handler raises an event or sets the next trigger. The two
 * views that hold a HomeCueCardView fill it through one shared helper, so the card looks alike in
 * both. No view here records how far the rank-up has come; the order of the stages rests with the
 * caller.
 */
#include "game/cues/rankup/RankUpPartViews.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Particles.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/model/cues/InventoryCue.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(CanvasRankupAnimationView);
REGISTER_COMPONENT(RankUpMaskView);
REGISTER_COMPONENT(LargeStarView);
REGISTER_COMPONENT(CueContentView);
REGISTER_COMPONENT(TargetCardView);

namespace {

// An empty reference is skipped and a group that is already quiet is simply told again, so the
// caps below may overlap or repeat.
void setEmitting(const Ref<SceneObject>& group, bool emitting) {
    if (!group)
        return;
    for (const auto& particles : group->componentsInChildren<Particles>(Search::All))
        particles->setEmitting(emitting);
}

/// A card that only shows: no bookmark, no in-use tab, no advancement arrow.
void showForRankUp(HomeCueCardView& card, const std::shared_ptr<vOCueCardData>& data) {
    // Callers check for null before they come here. The display switches follow SetCueData so that
    // they have the last word over anything that filling the card has set.
    card.DisableBookmark(true);
    card.DisableInUse(true);
    card.SetCueData(data);
    card.SetDetailsFromResource();
    card.ReassesAnimatedArrows(false);
    card.UpdateBookmarkDisplay(false);
    card.ShowInUseTab(false);
    card.SetForRankUpDisplay(true);
    card.EnableAdvancementArrow(false);
    card.TurnOnStarsByLevel();
}

} // namespace

void CanvasRankupAnimationView::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.field("m_sourceCard", m_sourceCard);
    scene.field("m_dummyCard", m_dummyCard);
    scene.handler("FinishedIntroToBurn", &CanvasRankupAnimationView::FinishedIntroToBurn);
    scene.handler("FinishedIntroToUpgrade", &CanvasRankupAnimationView::FinishedIntroToUpgrade);
}

void CanvasRankupAnimationView::onEnable() {
    // The canvas belongs to the first rank-up dialog alone.
    const auto dialogs = DialogManager::GetInstance();
    // Without a dialog manager the canvas goes off as well.
    if (!dialogs || dialogs->GetCurrentDialogId() != DialogId::RankupAnimationDialog)
        setActive(false);
}

void CanvasRankupAnimationView::Show() {
    m_dummyCard->setActive(true);
    // The numbers in the trigger names do not follow the order of play: the card to burn enters on
    // Intro_1, the rising card on Intro_0.
    m_animator->setTrigger("Intro_1");
}

void CanvasRankupAnimationView::ShowCardToUpgrade(const std::shared_ptr<vOCueCardData>& data) {
    // Null data leaves the card as it was, yet the entrance still plays, so a sequence that waits
    // for its end can go on.
    if (data)
        showForRankUp(*m_sourceCard, data);
    m_animator->setTrigger("Intro_0");
}

void CanvasRankupAnimationView::ClearStarRankOnToUpgradeCard() const {
    m_sourceCard->ClearRanking();
}

void CanvasRankupAnimationView::ForceUpdate(bool value) {
    object()->set("live", value);
}

void RankUpMaskView::bind(Binder& scene) {
    scene.field("m_slowParticles", m_slowParticles);
    scene.field("m_steadyParticles", m_steadyParticles);
    scene.field("m_fastParticles", m_fastParticles);
    scene.handler("FinishedMaskIntro", &RankUpMaskView::FinishedMaskIntro);
    scene.handler("CapSlowParticles", &RankUpMaskView::CapSlowParticles);
    scene.handler("CapFastParticles", &RankUpMaskView::CapFastParticles);
    scene.handler("CapAllParticles", &RankUpMaskView::CapAllParticles);
    scene.handler("StartLargeStarSequence", &RankUpMaskView::StartLargeStarSequence);
    scene.handler("HideStarGlow", &RankUpMaskView::HideStarGlow);
}

void RankUpMaskView::CapSlowParticles() {
    setEmitting(m_slowParticles, false);
    setEmitting(m_steadyParticles, false);
}

void RankUpMaskView::CapFastParticles() {
    setEmitting(m_fastParticles, false);
}

// Of the three caps only this one raises DoneBurning, and it does so last, when all three groups
// have been told to stop.
void RankUpMaskView::CapAllParticles() {
    CapSlowParticles();
    CapFastParticles();
    DoneBurning();
}

void LargeStarView::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.field("m_trail", m_trail);
    scene.handler("FinishedLargeStarTrail", &LargeStarView::FinishedLargeStarTrail);
    scene.handler("FinishedLargeStarAnimation", &LargeStarView::FinishedLargeStarAnimation);
}

void LargeStarView::StartAnimationSequence_0() const {
    m_animator->setTrigger("Intro0");
}

void LargeStarView::StartAnimationSequence_1() const {
    m_animator->setTrigger("Intro1");
}

void LargeStarView::StartAnimationSequence_2() const {
    setEmitting(m_trail, false);
    m_animator->setTrigger("Intro2");
}

void LargeStarView::SetAnimationDefault() const {
    m_animator->setTrigger("Default");
}

// This clip event leads to another trigger and raises nothing; listeners hear of the end through
// FinishedLargeStarAnimation.
void LargeStarView::FinishedLargeStarTrail() {
    m_animator->setTrigger("Exit");
}

void CueContentView::bind(Binder& scene) {
    scene.field("m_particles", m_particles);
    scene.handler("TurnOffParticles", &CueContentView::TurnOffParticles);
    scene.handler("FinishedContentAnimation", &CueContentView::FinishedContentAnimation);
}

void CueContentView::TurnOffParticles() {
    setEmitting(m_particles, false);
}

void TargetCardView::bind(Binder& scene) {
    scene.field("m_card", m_card);
    scene.field("m_starView", m_starView);
    scene.handler("Finish", &TargetCardView::Finish);
}

void TargetCardView::CueDataSource(const std::shared_ptr<vOCueCardData>& data) const {
    if (data)
        showForRankUp(*m_card, data);
}

// Goes straight to the star row and not through the card's data, so the row can show a rank that
// the data does not hold yet.
void TargetCardView::UpdateRanking(int rank) const {
    m_starView->SetGoldStarRank(rank);
}

void TargetCardView::UpdateType() const {
    m_card->UpdateType();
}

void TargetCardView::TurnOffArrowAnimation() const {
    m_card->EnableAdvancementArrow(false);
}

Ref<SceneObject> TargetCardView::GetStar(int index) const {
    // Only the places that the cue's rarity shows.
    const auto& data = m_card->CueData();
    // The inventory cue's rarity wins; Type serves only when no inventory cue is attached. With
    // rarity 4, indexes 0 to 3 reach the card and 4 gives null. A card without data has 0 places,
    // so callers must be ready for null.
    const int places = !data ? 0 : data->InventoryCue ? static_cast<int>(data->InventoryCue->getRarity()) : data->Type;
    return index >= 0 && index < places ? m_card->GetTargetByTier(index) : nullptr;
}

} // namespace quorvel
