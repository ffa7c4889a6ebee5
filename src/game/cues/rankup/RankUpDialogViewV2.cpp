/*
 * Plays the rank-up as a chain of animator triggers, in which named scene handlers raise the
 * container's events and the dialog answers with the next trigger. Show merely raises a flag; the
 * following onLateUpdate fills both cards, aims the star and triggers the first animation. The
 * sacrificed card is then burned, the star transition runs to a pointer placed on the target star,
 * and its landing leads to the new level, the refreshed card and the growing statistics. Closing
 * is ignored until a short protection time has passed. The card data and NewLevel must be set
 * before that first late update.
 */
#include "game/cues/rankup/RankUpDialogViewV2.h"

#include "base/Strings.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/rankup/PropertiesDetailsView.h"
#include "game/cues/rankup/RankUpStarTransition.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueBorder.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(RankUpAnimationContainerV2);
REGISTER_COMPONENT(RankupSacrificeCueCard);
REGISTER_COMPONENT(RankUpDialogViewV2);

namespace {

// Integer division, so with a cap of 5 level 14 is rank 2 and level 15 is rank 3. The lower bound
// of 1 keeps a configured cap of 0 from dividing by zero.
int rankOf(int level) {
    return level / std::max(features().m_rankUpCap, 1);
}

} // namespace

// The strings are the names under which the scene finds these methods, so renaming one here
// requires the same change in the scene.
void RankUpAnimationContainerV2::bind(Binder& scene) {
    scene.handler("DefaultDone", &RankUpAnimationContainerV2::DefaultDone);
    scene.handler("IntroSacrificeCardDone", &RankUpAnimationContainerV2::IntroSacrificeCardDone);
    scene.handler("HideSourceMaskDone", &RankUpAnimationContainerV2::HideSourceMaskDone);
    scene.handler("PrepareTargetCard", &RankUpAnimationContainerV2::PrepareTargetCard);
    scene.handler("IntroTargetCardDone", &RankUpAnimationContainerV2::IntroTargetCardDone);
    scene.handler("HideSmallStarDone", &RankUpAnimationContainerV2::HideSmallStarDone);
    scene.handler("IntroDetailsDone", &RankUpAnimationContainerV2::IntroDetailsDone);
}

// Feeds event 4, on which the dialog aims the star pointer anew.
void RankUpAnimationContainerV2::IntroTargetCardDone() {
    QuorvelLogger::Log("Finished Animation : Intro target card done!");
    AnimationEvent4();
}

void RankupSacrificeCueCard::bind(Binder& scene) {
    scene.field("m_border", m_border);
    scene.field("m_cueCardImage", m_cueCardImage);
    scene.field("m_starView", m_starView);
    scene.field("m_cardLevel", m_cardLevel);
}

// Rarity must be assigned before this call, as it selects the border and the stars. Null data is
// stored but leaves the card looking as it did.
void RankupSacrificeCueCard::SetCueData(const std::shared_ptr<vOCueCardData>& data) {
    m_cueData = data;
    if (!data)
        return;
    QuorvelLogger::Log("Border id {}", Rarity);
    // An unknown border id, like an unknown cue image below, leaves the sprite that is already
    // there.
    if (const auto* border = CueBorder::Database::GetCueBorderById(Rarity))
        m_border->setSprite(border->GetSprite());
    if (const auto* image = CueListImageResource::Database::GetCueByBundleId(data->Id))
        m_cueCardImage->setSprite(image->GetCueCardSprite());
    QuorvelLogger::Log("Sacrifice Rarity: {}", Rarity - 1);
    const int rank = rankOf(data->Level);
    // The star view receives one less than Rarity, so a rarity of 3 is passed as 2. The rank from
    // the level is applied separately.
    m_starView->ActivateGoldStarCount(Rarity - 1);
    m_starView->SetGoldStarRank(rank);
    // Writes the computed rank back into the shared record, so other holders of this data see the
    // new Tier as well.
    data->Tier = rank;
    m_cardLevel->setText(std::to_string(data->Level));
}

void RankUpDialogViewV2::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_sacrificeCard", m_sacrificeCard);
    scene.field("m_targetCard", m_targetCard);
    scene.field("m_animationController", m_animationController);
    scene.field("m_starTransition", m_starTransition);
    scene.field("m_animationContainer", m_animationContainer);
    scene.field("m_starPointer", m_starPointer);
    scene.field("m_smallStarEffectsContainer", m_smallStarEffectsContainer);
    scene.field("m_properties", m_properties);
    scene.field("m_cardLabel", m_cardLabel);
    scene.field("m_rarityLabel", m_rarityLabel);
    scene.handler("StartAnimatingProperties", &RankUpDialogViewV2::StartAnimatingProperties);
}

// Builds the coloured, capitalised rarity name, as rich text. The first dialog uses it too, which
// is why it depends on no dialog state.
std::string RankUpDialogViewV2::TranslateRarity(int rarity) {
    QuorvelLogger::Log("Rarity:{}", rarity);
    static constexpr std::array<std::pair<const char*, const char*>, 5> looks{{{"#5dc36e", "Common"},
                                                                               {"#199ec4", "Uncommon"},
                                                                               {"#9f4aff", "Rare"},
                                                                               {"#e02500", "Epic"},
                                                                               {"#ffcc00", "Legendary"}}};
    // Rarities count from 1 and the table from 0: rarity 3 reads index 2, the colour #9f4aff with
    // the word Rare. The range is checked while the value is still signed, since 0 - 1 would turn
    // into a huge index after the cast. Anything outside 1 to 5 yields an empty text.
    if (rarity < 1 || rarity > static_cast<int>(looks.size()))
        return "";
    const auto& [colour, word] = looks.at(static_cast<std::size_t>(rarity - 1));
    // Whole letters, so that a translation's umlauts are capitals too.
    const std::string name = strings::upper(QuorvelLocalization::Translate(word, word));
    return fmt::format("<color={}>{}</color>", colour, name);
}

// Filling the cards is left to onLateUpdate. The protection task starts at the same time, so its
// delay counts from the moment of showing.
void RankUpDialogViewV2::Show() {
    BaseDialog::Show();
    m_canPostUpdate = true;
    m_quitProtection = QuitProtection();
}

// Until this finishes, OnClose returns without effect. The wait for the end of the frame comes on
// top of the delay, so closing becomes possible from the next frame on.
Task RankUpDialogViewV2::QuitProtection() {
    co_await delay(quitProtectionMillis);
    co_await endOfFrame();
    m_canQuit = true;
}

// Runs its body once per Show. SetData comes before SetTargetStar, which reads a star's position
// from the filled card, and the handler for event 0 is added before the trigger that leads to it.
void RankUpDialogViewV2::onLateUpdate() {
    if (!std::exchange(m_canPostUpdate, false))
        return;
    SetData();
    SetTargetStar();
    m_animationContainer->AnimationEvent0.add(this, &RankUpDialogViewV2::OnFinishedAnimation0);
    m_animationController->setTrigger("anim0");
}

// Needs both records; if either is missing, neither card nor label is touched.
void RankUpDialogViewV2::SetData() {
    if (!m_cueDataToBurn || !m_cueDataToUpgrade)
        return;
    const int burnRarity = m_cueDataToBurn->InventoryCue ? static_cast<int>(m_cueDataToBurn->InventoryCue->getRarity())
                                                         : m_cueDataToBurn->Type;
    QuorvelLogger::Log("CueDataToBurn Rarity: {}", nameOf(static_cast<CueCategory>(burnRarity)));
    // Set ahead of SetCueData, which reads it for the border and the stars.
    m_sacrificeCard->Rarity = burnRarity;
    m_sacrificeCard->SetCueData(m_cueDataToBurn);

    m_targetCard->object()->setActive(true);
    m_targetCard->SetCueData(m_cueDataToUpgrade);
    m_targetCard->SetDetailsFromResource();
    // The target is an ordinary cue card, so the parts that have no place in this dialog, such as
    // arrows, bookmark, in-use tab and progress bar, are switched off one by one after it has been
    // filled.
    m_targetCard->ReassesAnimatedArrows(false);
    m_targetCard->DisableBookmark(true);
    m_targetCard->UpdateBookmarkDisplay(false);
    m_targetCard->DisableInUse(true);
    m_targetCard->ShowInUseTab(false);
    m_targetCard->DisableProgressBar(true);
    m_targetCard->EnableAdvancementArrow(false);
    m_targetCard->TurnOnStarsByLevel();

    m_starTransition->CueDataToUpgrade = m_cueDataToUpgrade;
    m_cardLabel->setPlainText(m_cueDataToUpgrade->CardName);
    const int rarity = m_cueDataToUpgrade->InventoryCue
                           ? static_cast<int>(m_cueDataToUpgrade->InventoryCue->getRarity())
                           : m_cueDataToUpgrade->Type;
    // Uses setText because TranslateRarity returns colour markup, whereas the card name above goes
    // through setPlainText.
    m_rarityLabel->setText(TranslateRarity(rarity));
}

// Places the pointer on the star for the rank being reached. It is called again at later stages,
// because the position is a snapshot and the card may have moved in between.
void RankUpDialogViewV2::SetTargetStar() {
    if (!m_cueDataToUpgrade)
        return;
    m_targetCard->TurnOnStarsByLevel();
    // The owned cue's level is preferred, with NewLevel as the substitute. Stars are indexed from
    // 0: level 15 with a cap of 5 is rank 3, which asks for index 2.
    const int level = m_cueDataToUpgrade->InventoryCue ? m_cueDataToUpgrade->InventoryCue->getLevel() : NewLevel;
    const Ref<SceneObject> star = m_targetCard->GetTargetByTier(rankOf(level) - 1);
    if (!star)
        return;
    m_starPointer->setWorldPosition(star->worldPosition());
    // The transition is given the pointer and not the star itself, so a later call redirects it by
    // moving the pointer.
    m_starTransition->TargetSmallStar = m_starPointer;
}

// Event 0 is missing here because onLateUpdate has added it already. There is no event 5 either:
// the star's landing takes that place in the chain.
void RankUpDialogViewV2::subscribePhases() {
    m_animationContainer->AnimationEvent1.addUnique(this, &RankUpDialogViewV2::OnFinishedAnimation1);
    m_animationContainer->AnimationEvent2.addUnique(this, &RankUpDialogViewV2::OnFinishedAnimation2);
    m_animationContainer->AnimationEvent3.addUnique(this, &RankUpDialogViewV2::OnFinishedAnimation3);
    m_animationContainer->AnimationEvent4.addUnique(this, &RankUpDialogViewV2::OnFinishedAnimation4);
    m_animationContainer->AnimationEvent6.addUnique(this, &RankUpDialogViewV2::OnFinishedAnimation6);
    m_animationContainer->HideSmallStarAnimationDone.addUnique(this, &RankUpDialogViewV2::OnHideSmallStarDone);
    m_starTransition->StarLanded.addUnique(this, &RankUpDialogViewV2::OnStarLanded);
}

// Includes event 0, which subscribePhases does not add, so closing before the first animation has
// ended also releases that handler.
void RankUpDialogViewV2::unsubscribePhases() {
    RankUpAnimationContainerV2& relay = *m_animationContainer;
    const std::array<Event<>*, 8> events{&relay.AnimationEvent0,
                                         &relay.AnimationEvent1,
                                         &relay.AnimationEvent2,
                                         &relay.AnimationEvent3,
                                         &relay.AnimationEvent4,
                                         &relay.AnimationEvent6,
                                         &relay.HideSmallStarAnimationDone,
                                         &m_starTransition->StarLanded};
    for (Event<>* event : events)
        event->removeAll(this);
}

// The handlers for the later phases have to be in place before anim1 is triggered, or its end
// could go unanswered.
void RankUpDialogViewV2::OnFinishedAnimation0() {
    subscribePhases();
    m_animationController->setTrigger("anim1");
}

void RankUpDialogViewV2::OnFinishedAnimation1() {
    m_animationContainer->AnimationEvent1.remove(this, &RankUpDialogViewV2::OnFinishedAnimation1);
    AudioManager::Instance().PlaySfx("sfx_cue_burn");
    m_animationController->setTrigger("anim2");
}

void RankUpDialogViewV2::OnFinishedAnimation2() {
    m_animationContainer->AnimationEvent2.remove(this, &RankUpDialogViewV2::OnFinishedAnimation2);
    // The pointer has to be up to date before the transition is shown, as it is the destination
    // that the transition receives.
    SetTargetStar();
    QuorvelLogger::Log("Start star code animation");
    m_animationController->setTrigger("anim3");
    m_starTransition->Show();
    m_animationController->setTrigger("anim4");
}

// Nothing follows from this event; the sequence continues from StarLanded.
void RankUpDialogViewV2::OnFinishedAnimation3() {
    m_animationContainer->AnimationEvent3.remove(this, &RankUpDialogViewV2::OnFinishedAnimation3);
    QuorvelLogger::Log("Finished Animation 3");
}

// Aims once more after the target card's intro, when the star may lie elsewhere than at the time
// of event 2.
void RankUpDialogViewV2::OnFinishedAnimation4() {
    m_animationContainer->AnimationEvent4.remove(this, &RankUpDialogViewV2::OnFinishedAnimation4);
    QuorvelLogger::Log("Finished Animation 4");
    SetTargetStar();
}

// The flag backs up the removal of the handler, so the effects, the sound and the trigger come
// once even if the landing is reported again.
void RankUpDialogViewV2::OnStarLanded() {
    if (std::exchange(m_didStarLanded, true))
        return;
    m_starTransition->StarLanded.remove(this, &RankUpDialogViewV2::OnStarLanded);
    m_smallStarEffectsContainer->setActive(true);
    AudioManager::Instance().PlaySfx("sfx_cue_rankup");
    m_animationController->setTrigger("anim5_hideSmallStar");
    QuorvelLogger::Log("Finished Animation 5: Star has landed!");
}

// The transition's star is hidden first and the card then redrawn with its new level, so the real
// star takes over before anim6 starts.
void RankUpDialogViewV2::OnHideSmallStarDone() {
    m_animationContainer->HideSmallStarAnimationDone.remove(this, &RankUpDialogViewV2::OnHideSmallStarDone);
    QuorvelLogger::Log("Finished hide small star!");
    m_starTransition->object()->setActive(false);
    UpdateTargetCardDisplay();
    m_animationController->setTrigger("anim6");
}

// Writes NewLevel into the shared record before the card reads it. The progress bar and arrow are
// switched off again after the new SetCueData, as in SetData. UpdateStats fills the rows here,
// which StartPopulateData needs later.
void RankUpDialogViewV2::UpdateTargetCardDisplay() {
    if (!m_cueDataToUpgrade)
        return;
    m_cueDataToUpgrade->Level = NewLevel;
    m_targetCard->SetCueData(m_cueDataToUpgrade);
    m_targetCard->TurnOnStarsByLevel();
    m_targetCard->DisableProgressBar(true);
    m_targetCard->EnableAdvancementArrow(false);
    m_properties->UpdateStats(*m_cueDataToUpgrade);
}

// StartAnimatingProperties, called by name from the scene, starts the same growth. Whichever comes
// first starts it, and the other just sets the same flags again.
void RankUpDialogViewV2::OnFinishedAnimation6() {
    m_animationContainer->AnimationEvent6.remove(this, &RankUpDialogViewV2::OnFinishedAnimation6);
    QuorvelLogger::Log("Finished Animation 6");
    m_properties->StartPopulateData();
}

void RankUpDialogViewV2::StartAnimatingProperties() {
    m_properties->StartPopulateData();
}

// Runs the star transition alone, without the animator or the event chain. Both records must be
// set for the cards to be filled.
void RankUpDialogViewV2::TestStar() {
    SetData();
    SetTargetStar();
    m_starTransition->Show();
}

// Ignored during the protection time and when closing is already under way, so RankUpDone is
// raised once per closing. Its listeners are called while the dialog still exists, and are cleared
// before the base class closes it.
void RankUpDialogViewV2::OnClose() {
    if (!m_canQuit || isClosing())
        return;
    unsubscribePhases();
    RankUpDone();
    RankUpDone.clear();
    BaseDialog::OnClose();
}

// Logs this dialog's own id and ignores the arguments.
void RankUpDialogViewV2::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {}", nameOf(m_dialog_id));
}

void RankUpDialogViewV2::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace quorvel
