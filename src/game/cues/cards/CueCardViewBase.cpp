/*
 * Draws a cue card from one shared record. SetCueData is the hub: it stores the record, works out
 * whether the cue is maxed out or the default one, and then runs the drawing methods that depend
 * on those two flags. Art and name come from a separate lookup that also writes them into the
 * record. A progress animation is started by its own calls and moved on by onUpdate, and the tap
 * handlers raise events that carry the cue id.
 */
#include "game/cues/cards/CueCardViewBase.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueBorder.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvel {

namespace {

// For the cue with this id collectsCards answers no and CheckForLevelUp keeps the arrow hidden.
constexpr std::int64_t defaultCueId = 301;
constexpr float removedBookmarkOpacity = 0.6F;
// Values of m_animationMode; 0 means that nothing is running.
constexpr int byProgress = 1;
constexpr int byLevel = 2;

// One rank for each full m_rankUpCap levels, rounded down: with a cap of 5, levels 10 to 14 are
// all rank 2. The cap is raised to at least 1, so a configured 0 causes no division by zero.
int rankOf(int level) {
    return static_cast<int>(std::floor(static_cast<double>(level) / std::max(features().m_rankUpCap, 1)));
}

std::string count(double value) {
    return QuorvelTools::AddCommaSeparator(value, true);
}

} // namespace

// The border and the star view are bound with field and used without a null test, so a card layout
// must have them. The optional parts are tested before use.
void CueCardViewBase::bind(Binder& scene) {
    scene.optional("m_forRankUp", m_forRankUp);
    scene.optional("m_inUseTab", m_inUseTab);
    scene.optional("m_bookmark", m_bookmark);
    scene.optional("m_progressGroup", m_progressGroup);
    scene.optional("m_backgroundGlow", m_backgroundGlow);
    scene.optional("m_advancementArrow", m_advancementArrow);
    scene.optional("m_breadCrumbs", m_breadCrumbs);
    scene.optional("m_cueImage", m_cueImage);
    scene.field("m_borderOrdinary", m_borderOrdinary);
    scene.optional("m_progressBarBlue", m_progressBarBlue);
    scene.optional("m_progressBarGreen", m_progressBarGreen);
    scene.optional("m_upArrowImage", m_upArrowImage);
    scene.field("m_starView", m_starView);
    scene.optional("m_cardLabel", m_cardLabel);
    scene.optional("m_progressLabel", m_progressLabel);
    scene.handler("OnClick", &CueCardViewBase::OnClick);
    scene.handler("SelectFromPopup", &CueCardViewBase::SelectFromPopup);
    scene.handler("OnClickSelectInGameCue", &CueCardViewBase::OnClickSelectInGameCue);
    scene.handler("OnClickChargeAndUse", &CueCardViewBase::OnClickChargeAndUse);
    scene.handler("OnClickUse", &CueCardViewBase::OnClickUse);
}

void CueCardViewBase::onStart() {
    if (m_forRankUp)
        setActiveIfPresent(m_advancementArrow, false);
}

// The inventory cue's own rarity wins over the Type in the record.
int CueCardViewBase::rarity() const {
    if (!m_cueData)
        return 0;
    return m_cueData->InventoryCue ? static_cast<int>(m_cueData->InventoryCue->getRarity()) : m_cueData->Type;
}

// Null is ignored, so the card keeps its former record and look.
void CueCardViewBase::SetCueData(std::shared_ptr<vOCueCardData> data) {
    if (!data)
        return;
    m_cueData = std::move(data);
    // Both flags are set before any drawing, because SetProgressBars and CheckForLevelUp branch on
    // them. A value given earlier to SetIsMaxedOut is overwritten here.
    m_isMaxedOut = QuorvelTools::IsCueMaxeOut(m_cueData->Level, rarity());
    m_isDefault = m_cueData->Id == defaultCueId;
    if (const CueBorder* border = CueBorder::Database::GetCueBorderById(rarity()))
        m_borderOrdinary->setSprite(border->GetSprite());
    SetGoldStars();
    SetProgressBars();
    SetCardLevel();
    afterData();
    // Hides the badge but leaves m_hasBreadcrumbs as it is, so SetHasBreadCrumbs(true) has to
    // follow SetCueData for the badge to be seen.
    EnableBreadCrumbs(false);
}

// With the tab disabled through DisableInUse, a selected card shows the glow alone.
void CueCardViewBase::SetIsSelected(bool value) {
    m_isSelected = value;
    ShowInUseTab(value);
    ShowBackgroundSelection(value);
}

void CueCardViewBase::SetHasBreadCrumbs(bool value) {
    m_hasBreadcrumbs = value;
    EnableBreadCrumbs(value);
}

void CueCardViewBase::EnableBreadCrumbs(bool value) const {
    setActiveIfPresent(m_breadCrumbs, value);
}

// Can only hide the arrow. After passing false, CheckForLevelUp has to run to bring it back.
void CueCardViewBase::SetForRankUpDisplay(bool value) {
    m_forRankUpDisplay = value;
    if (m_isMaxedOut || value)
        setActiveIfPresent(m_advancementArrow, false);
}

// DisableInUse just stores its flag, which takes effect at the next call of this method.
void CueCardViewBase::ShowInUseTab(bool value) const {
    if (!m_inUseTab)
        return;
    m_inUseTab->setActive(value && !m_inUseDisabled);
}

void CueCardViewBase::ShowBackgroundSelection(bool value) const {
    setActiveIfPresent(m_backgroundGlow, value);
}

// The value picks between full and reduced opacity; whether the bookmark shows at all depends on
// DisableBookmark.
void CueCardViewBase::UpdateBookmarkDisplay(bool value) const {
    if (!m_bookmark)
        return;
    m_bookmark->setActive(!m_bookmarkDisabled);
    m_bookmark->setOpacity(value ? 1 : removedBookmarkOpacity);
}

// Passing false does not force the group on: a maxed-out card, the default cue and a cue at level
// 0 stay without it.
void CueCardViewBase::DisableProgressBar(bool value) const {
    setActiveIfPresent(m_progressGroup, !m_isMaxedOut && !value && collectsCards());
}

bool CueCardViewBase::collectsCards() const {
    // The default cue collects no cards, and a cue that is not owned yet has no next level to collect them for.
    return !m_cueData || (!m_isDefault && m_cueData->Level > 0);
}

void CueCardViewBase::SetGoldStars() const {
    if (!m_cueData)
        return;
    const int rank = rankOf(m_cueData->Level);
    m_starView->ActivateGoldStars();
    m_starView->ActivateGoldStarCount(rarity() - 1);
    m_starView->SetGoldStarRank(rank);
    // Writes to the shared record although the method is const, so other holders of the record see
    // the new Tier.
    m_cueData->Tier = rank;
}

// Refreshes the rank alone; the star count and the record's Tier stay as they are.
void CueCardViewBase::TurnOnStarsByLevel() const {
    if (m_cueData)
        m_starView->SetGoldStarRank(rankOf(m_cueData->Level));
}

void CueCardViewBase::ClearRanking() const {
    m_starView->ClearAllRanking();
}

void CueCardViewBase::SetSilverStars() const {
    m_starView->DeactivateAllStars();
}

// Goes by the record's CurrentRank, not by the Tier that SetGoldStars stores.
Ref<SceneObject> CueCardViewBase::GetTargetByTier() const {
    return m_cueData ? GetTargetByTier(m_cueData->CurrentRank) : nullptr;
}

Ref<SceneObject> CueCardViewBase::GetTargetByTier(int index) const {
    return m_cueData ? m_starView->GetGoldTarget(index) : nullptr;
}

void CueCardViewBase::SetProgressBars() const {
    if (!m_cueData)
        return;
    if (!collectsCards()) {
        setActiveIfPresent(m_progressGroup, false);
        return;
    }
    setActiveIfPresent(m_progressGroup, true);
    // Turns on one bar and turns off the other. Green is always full, so the first argument
    // matters only for blue.
    const auto showBars = [this](float blue, bool green) {
        if (m_progressBarBlue) {
            m_progressBarBlue->setActive(!green);
            m_progressBarBlue->setFillAmount(blue);
        }
        if (m_progressBarGreen) {
            m_progressBarGreen->setActive(green);
            m_progressBarGreen->setFillAmount(1);
        }
    };
    // Has to come before the ratio, which would otherwise pick the bar by the requirement. The
    // count is read from the inventory cue if there is one, else from Progress.
    if (m_isMaxedOut) {
        const int cards = m_cueData->InventoryCue ? m_cueData->InventoryCue->getCueCards() : m_cueData->Progress;
        showBars(1, false);
        if (m_progressLabel)
            m_progressLabel->setText(count(cards) + "/MAX");
        return;
    }
    if (m_progressLabel)
        m_progressLabel->setText(count(m_cueData->Progress) + " / " + count(m_cueData->NextRequirement));
    // 30 of 40 cards puts 0.75 on blue, 40 of 40 gives green. Dividing as double keeps the
    // fraction, and a requirement of 0 yields infinity or NaN, neither below 1, so it shows green.
    const double ratio = static_cast<double>(m_cueData->Progress) / m_cueData->NextRequirement;
    if (ratio < 1)
        showBars(static_cast<float>(ratio), false);
    else
        showBars(1, true);
}

void CueCardViewBase::SetCardLevel() const {
    if (m_cardLabel && m_cueData)
        m_cardLabel->setText(std::to_string(m_cueData->Level));
}

// The record keeps its own level. The colour stays on the label when SetCardLevel() without
// arguments is called later.
void CueCardViewBase::SetCardLevel(int level, Color colour) const {
    if (!m_cardLabel)
        return;
    m_cardLabel->setText(std::to_string(level));
    m_cardLabel->setColor(colour);
}

// The arrow needs Progress at or above NextRequirement: 49 of 50 hides it, while 50 of 50 shows it
// unless the rank-up display is on.
void CueCardViewBase::CheckForLevelUp() const {
    if (!m_advancementArrow || !m_cueData)
        return;
    if (m_isDefault || m_isMaxedOut || m_forRankUp) {
        m_advancementArrow->setActive(false);
        return;
    }
    if (m_playerLevelTrouble)
        m_advancementArrow->setActive(false);
    if (m_cueData->Progress < m_cueData->NextRequirement)
        EnableAdvancementArrow(false);
    else
        EnableAdvancementArrow(!m_forRankUpDisplay);
}

// Passing true is a request, not an order: a maxed-out card, a rank-up card and the rank-up
// display keep the arrow hidden.
void CueCardViewBase::EnableAdvancementArrow(bool value) const {
    if (!m_advancementArrow)
        return;
    if (m_isMaxedOut || m_forRankUp) {
        m_advancementArrow->setActive(false);
        return;
    }
    if (m_playerLevelTrouble)
        m_advancementArrow->setActive(false);
    m_advancementArrow->setActive(value && !m_forRankUpDisplay);
}

void CueCardViewBase::ReassesAnimatedArrows(bool value) {
    m_playerLevelTrouble = value;
    if (value)
        setActiveIfPresent(m_advancementArrow, false);
}

// Both values are card counts, not shares of the bar; the share is worked out against
// NextRequirement on each update.
void CueCardViewBase::AnimateProgressBar(int currentValue, int targetValue) {
    startAnimation(static_cast<float>(currentValue), static_cast<float>(targetValue), byProgress);
}

void CueCardViewBase::AnimateProgressByLevel() {
    if (m_cueData)
        startAnimation(static_cast<float>(m_cueData->Progress), static_cast<float>(m_cueData->NextRequirement),
                       byLevel);
}

// Replaces an animation that is still running: the time goes back to 0 and no
// ProgressAnimationDone is raised for the old one.
void CueCardViewBase::startAnimation(float from, float to, int mode) {
    m_animCurrentValue = from;
    m_animTargetValue = to;
    m_elapsedTime = 0;
    m_currentProxyValue = 0;
    m_animationMode = mode;
}

void CueCardViewBase::onUpdate() {
    if (m_animationMode != 0 && m_cueData)
        advanceAnimation(Clock::deltaTime());
}

void CueCardViewBase::advanceAnimation(float seconds) {
    if (m_isMaxedOut) {
        if (m_progressBarBlue) {
            m_progressBarBlue->setFillAmount(0);
            m_progressBarBlue->setActive(false);
        }
        if (m_progressBarGreen)
            m_progressBarGreen->setActive(false);
        if (m_progressLabel)
            m_progressLabel->setText(
                count(m_cueData->InventoryCue ? m_cueData->InventoryCue->getCueCards() : m_cueData->Progress));
        return;
    }
    m_elapsedTime += seconds;
    // A late frame is cut to 1, so the count lands on the target. Going from 10 to 40, after 0.75
    // of the 1.5 seconds t is 0.5 and the count is 25.
    const float t = std::clamp(m_elapsedTime / DURATION, 0.0F, 1.0F);
    m_currentProxyValue = m_animCurrentValue + (m_animTargetValue - m_animCurrentValue) * t;
    const int need = m_cueData->NextRequirement;
    // With a requirement of 50, a count of 25 fills half the bar. A requirement of 0 fills it,
    // which avoids a division by zero.
    if (m_progressBarBlue)
        m_progressBarBlue->setFillAmount(need > 0 ? m_currentProxyValue / static_cast<float>(need) : 1);
    const auto rounded = static_cast<double>(std::nearbyint(m_currentProxyValue));
    // The rounded count decides, so this can fire before the end: from 0 to 50 it starts once the
    // count reaches 49.5, about 1.485 seconds in. It is raised on each update at or above the
    // need, so listeners may hear it several times in one animation.
    if (rounded >= need)
        LevelUpTrigger();
    if (m_progressLabel) {
        m_progressLabel->setText(m_animationMode == byProgress ? count(rounded) + " / " + count(need)
                                                               : fmt::format("{} / {}", count(rounded), need));
    }
    if (m_elapsedTime >= DURATION) {
        // Stopped first, so that an animation started by a listener runs.
        m_animationMode = 0;
        ProgressAnimationDone();
    }
}

// The result is that of the name: on a card without an image part the picture step fails, yet the
// name is loaded and success is returned.
States CueCardViewBase::SetDetailsFromResource() {
    const CueListImageResource* asset =
        m_cueData ? CueListImageResource::Database::GetCueByBundleId(m_cueData->Id) : nullptr;
    if (!asset) {
        Log::error(fmt::format("There is no cuecard with BUNDLEID:{}", m_cueData ? m_cueData->Id : 0));
        return States::StateFail;
    }
    SetImageFromResource(asset);
    const States named = SetCardNameFromResource(asset);
    nameLoaded(m_cueData->CardName);
    return named;
}

// The data has to be set first, because the sprite is also kept in the record, where ReuseSprite
// finds it.
States CueCardViewBase::SetImageFromResource(const CueListImageResource* asset) {
    if (!asset) {
        Log::error(fmt::format("There is no cuecard with BUNDLEID:{}", m_cueData ? m_cueData->Id : 0));
        return States::StateFail;
    }
    if (!m_cueImage)
        return States::StateFail;
    const Sprite sprite = asset->GetCueCardSprite();
    m_cueImage->setSprite(sprite);
    m_cueImage->setActive(true);
    m_cueData->CueSprite = sprite;
    return States::StateSuccess;
}

// Only fills the record; a derived card can show the name in nameLoaded.
States CueCardViewBase::SetCardNameFromResource(const CueListImageResource* asset) {
    if (!asset) {
        Log::error(fmt::format("There is no cuecard with BUNDLEID:{}", m_cueData ? m_cueData->Id : 0));
        return States::StateFail;
    }
    m_cueData->CardName = asset->GetLocalizedName();
    return States::StateSuccess;
}

// Spares a new content lookup. While the record has no sprite, the present picture stays.
void CueCardViewBase::ReuseSprite() const {
    if (!m_cueData || !m_cueImage || !m_cueData->CueSprite)
        return;
    m_cueImage->setSprite(m_cueData->CueSprite);
    m_cueImage->setActive(true);
}

Sprite CueCardViewBase::GetSprite() const {
    return m_cueImage ? m_cueImage->sprite() : Sprite{};
}

void CueCardViewBase::SelectFromPopup() {
    if (m_cueData)
        ClickedSelect(m_cueData->Id);
}

void CueCardViewBase::OnClickSelectInGameCue() {
    if (m_cueData)
        ClickedSelect(static_cast<int>(m_cueData->Id));
}

// This event carries an int, so the id has to fit in that type.
void CueCardViewBase::OnClickChargeAndUse() {
    if (m_cueData)
        ClickedChargeAndUse(static_cast<int>(m_cueData->Id));
}

void CueCardViewBase::OnClickUse() {
    if (m_cueData)
        ClickedUse(static_cast<int>(m_cueData->Id));
}

} // namespace quorvel
