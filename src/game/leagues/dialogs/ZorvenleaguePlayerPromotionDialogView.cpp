/*
 * Shows a promotion with its cue case and opens that case when the player claims or closes. Show
 * takes the waiting payload, fills the scene and starts a chain of animation listeners: heading,
 * badge, banner, case, claim button. Meanwhile SetLootCase asks for a peek at the case, whose
 * answer supplies the artwork and may come at any point of the chain. Both buttons end in collect,
 * which acts once per showing, guarded by m_didClicked. The opening dialog made ahead is either
 * used by collect or given back by dropCaseOpening, with m_caseOpeningAhead recording that it is
 * outstanding.
 */
#include "game/leagues/dialogs/ZorvenleaguePlayerPromotionDialogView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/dialogs/LeagueDialogRequests.h"
#include "game/leagues/dialogs/ZorvenleagueStatusDialogBase.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vODivisionData.h"
#include "game/profile/AvatarManager.h"
#include "game/ui/animation/BasicAnimationHandler.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(ZorvenleaguePlayerPromotionDialogView);

// Members bound with optional may be absent and are tested before use. Those bound with field are
// used without a test, so one that becomes optional needs a check wherever it is used.
void ZorvenleaguePlayerPromotionDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_glows", m_glows);
    scene.field("m_cases", m_cases);
    scene.field("m_covers", m_covers);
    scene.field("m_animHeading", m_animHeading);
    scene.field("m_animBadge", m_animBadge);
    scene.field("m_animClaim", m_animClaim);
    scene.field("m_animCase", m_animCase);
    scene.field("m_animHeadingHandler", m_animHeadingHandler);
    scene.field("m_animBadgeHandler", m_animBadgeHandler);
    scene.field("m_animClaimHandler", m_animClaimHandler);
    scene.field("m_animCaseHandler", m_animCaseHandler);
    scene.optional("m_badgeImage", m_badgeImage);
    scene.optional("m_animBadgeImage", m_animBadgeImage);
    scene.optional("m_divisionInfo", m_divisionInfo);
    scene.field("m_headerGo", m_headerGo);
    scene.field("m_caseGo", m_caseGo);
    scene.field("m_badgeGo", m_badgeGo);
    scene.field("m_claimGo", m_claimGo);
    scene.field("m_headerBgList", m_headerBgList);
    scene.optional("m_dynamicAvatarView", m_dynamicAvatarView);
    scene.handler("ClickedClaim", &ZorvenleaguePlayerPromotionDialogView::ClickedClaim);
    scene.handler("ClickedClose", &ZorvenleaguePlayerPromotionDialogView::ClickedClose);
}

void ZorvenleaguePlayerPromotionDialogView::Fill(const ZorvenleaguePayload& payload) {
    SetLeaderboardData(payload.LeaderboardData);
    SetDivisionData(payload.DivisionData);
}

void ZorvenleaguePlayerPromotionDialogView::SetDivisionData(std::shared_ptr<vODivisionData> data) {
    m_divisionData = std::move(data);
    // Null data is stored all the same, which makes caseToOpen fall back to 0 unless a peek has
    // named a case. The scene keeps what it showed.
    if (!m_divisionData)
        return;
    const int division = m_divisionData->DivisionId;
    if (m_divisionInfo)
        m_divisionInfo->setPlainText(m_divisionData->DivisionName);
    if (const BadgeResource* badge = BadgeResource::Database::GetBadgeFrameById(division)) {
        for (const auto& image : {m_badgeImage, m_animBadgeImage})
            if (image)
                image->setSprite(badge->BadgeImage);
    }
    SetBackgroundDivision(division);
    SetDyamicAvatar(division);
    SetLootCase(m_divisionData->PromotionLootCaseId);
}

void ZorvenleaguePlayerPromotionDialogView::SetBackgroundDivision(int divisionId) {
    // An index of -1, for a division without a heading, equals no position and turns all the
    // backgrounds off.
    const int chosen = headingIndexOf(divisionId, m_headerBgList.size());
    for (std::size_t i = 0; i < m_headerBgList.size(); ++i)
        m_headerBgList[i]->setActive(static_cast<int>(i) == chosen);
}

void ZorvenleaguePlayerPromotionDialogView::SetDyamicAvatar(int divisionId) {
    if (!m_dynamicAvatarView)
        return;
    m_dynamicAvatarView->SetAvatarImageById(AvatarManager::Instance().GetAvatarId());
    m_dynamicAvatarView->SetAvatarFrameImage(divisionId);
}

void ZorvenleaguePlayerPromotionDialogView::SetLootCase(std::int64_t id) {
    // The answer comes back through peeked. Without a monitor the case gets no artwork, but the
    // claim still works, since caseToOpen can take the id from the division data.
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->StartPeek(id, guarded(this, &ZorvenleaguePlayerPromotionDialogView::peeked), 0);
}

void ZorvenleaguePlayerPromotionDialogView::peeked(const vOCueCasePayload& payload) {
    // The id is recorded before the cover is looked up, so a cover that is not in the database
    // costs only the picture and not the prize.
    m_isLootcaseReward = true;
    m_lootcaseId = payload.CueCaseId;
    if (const LootBoxesCoverResource* cover = LootBoxesCoverResource::Database::GetCoverById(payload.CueCaseCover))
        SetLootImage(payload.CueCaseRarity, cover->LootCoverImage);
}

void ZorvenleaguePlayerPromotionDialogView::SetLootImage(int rarity, const Sprite& sprite) {
    for (std::size_t i = 0; i < m_cases.size(); ++i) {
        // Rarity counts from 1 and the lists from 0: rarity 3 turns on index 2 and turns the
        // others off, and rarity 0 gives -1, which shows no case. Glows and covers may be fewer
        // than the cases, hence the size checks.
        const bool chosen = static_cast<int>(i) == rarity - 1;
        if (chosen && i < m_covers.size())
            if (const auto cover = m_covers[i]->component<Image>())
                cover->setSprite(sprite);
        m_cases[i]->setActive(chosen);
        if (i < m_glows.size())
            m_glows[i]->setActive(chosen);
        if (i < m_covers.size())
            m_covers[i]->setActive(chosen);
    }
}

void ZorvenleaguePlayerPromotionDialogView::Show() {
    // Taken before the base shows the dialog, so that it comes up already filled. If nothing is
    // waiting, the data set earlier through Fill or the setters stays.
    if (auto payload = LeagueDialogRequests::take(m_dialog_id))
        Fill(*payload);
    BaseDialog::Show();
    AudioManager::Instance().StopMenuBGM();
    // Reset on each showing: a claim left over from the last one would make collect return at
    // once.
    m_didClicked = m_canCollect = false;
    for (const auto& group : {m_headerGo, m_caseGo, m_badgeGo, m_claimGo})
        group->setActive(false);
    m_animHeadingHandler->OnDoneAnimation.add(this, &ZorvenleaguePlayerPromotionDialogView::OnHeadingDone);
    present();
}

Task ZorvenleaguePlayerPromotionDialogView::present() {
    co_await endOfFrame();
    // The dialog may have been hidden during the wait, and Hide has then restarted the menu music,
    // which the sting must not replace.
    if (!isStillShown())
        co_return;
    m_headerGo->setActive(true);
    m_animHeading->setTrigger("header_promotion_intro");
    AudioManager::Instance().PlayBgm("STNG_Promotion_v01b", false);
}

void ZorvenleaguePlayerPromotionDialogView::OnHeadingDone() {
    m_animHeadingHandler->OnDoneAnimation.remove(this, &ZorvenleaguePlayerPromotionDialogView::OnHeadingDone);
    m_animBadgeHandler->OnDoneAnimation.add(this, &ZorvenleaguePlayerPromotionDialogView::OnBadgeIntroDone);
    m_badgeGo->setActive(true);
    m_animBadge->setTrigger("badge_intro");
}

void ZorvenleaguePlayerPromotionDialogView::OnBadgeIntroDone() {
    m_animBadgeHandler->OnDoneAnimation.remove(this, &ZorvenleaguePlayerPromotionDialogView::OnBadgeIntroDone);
    m_animBadgeHandler->OnCallCustom.add(this, &ZorvenleaguePlayerPromotionDialogView::OnBadgeGoUpDone);
    m_animBadge->setTrigger("badge_goup");
}

// Two clips of the badge report through the same OnCallCustom, and the id is ignored. What tells
// them apart is which listener is attached: the first event arrives here, the second in
// OnBadgeBannerOpenDone. This one has to be removed, or it would run again at the second event and
// restart the banner.
void ZorvenleaguePlayerPromotionDialogView::OnBadgeGoUpDone(int /*id*/) {
    m_animBadgeHandler->OnCallCustom.remove(this, &ZorvenleaguePlayerPromotionDialogView::OnBadgeGoUpDone);
    m_animBadgeHandler->OnCallCustom.add(this, &ZorvenleaguePlayerPromotionDialogView::OnBadgeBannerOpenDone);
    m_animBadge->setTrigger("badge_open_banner");
}

void ZorvenleaguePlayerPromotionDialogView::OnBadgeBannerOpenDone(int /*id*/) {
    m_animBadgeHandler->OnCallCustom.remove(this, &ZorvenleaguePlayerPromotionDialogView::OnBadgeBannerOpenDone);
    m_animCaseHandler->OnDoneAnimation.add(this, &ZorvenleaguePlayerPromotionDialogView::OnCaseIntroDone);
    showCase();
}

Task ZorvenleaguePlayerPromotionDialogView::showCase() {
    co_await endOfFrame();
    m_caseGo->setActive(true);
    m_animCase->setTrigger("case_intro");
}

// ClickedClose can claim before this point. The m_didClicked test then keeps a second opening from
// being made for a case that collect has already dealt with.
void ZorvenleaguePlayerPromotionDialogView::OnCaseIntroDone() {
    m_animCaseHandler->OnDoneAnimation.remove(this, &ZorvenleaguePlayerPromotionDialogView::OnCaseIntroDone);
    // The claim opens the case at once: its opening is made while the claim button comes in and waits for the tap.
    if (caseToOpen() > 0 && !m_didClicked)
        if (const auto dialogs = DialogManager::GetInstance()) {
            dialogs->MakeAhead(CueRewardMonitor::openingDialog());
            m_caseOpeningAhead = true;
        }
    m_animClaimHandler->OnCallCustom.add(this, &ZorvenleaguePlayerPromotionDialogView::OnCallClaimButtonDone);
    m_claimGo->setActive(true);
    m_animClaim->setTrigger("claimIntro");
}

// The claim clip raises this event, and until then ClickedClaim does nothing.
void ZorvenleaguePlayerPromotionDialogView::OnCallClaimButtonDone(int /*id*/) {
    m_canCollect = true;
}

void ZorvenleaguePlayerPromotionDialogView::ClickedClaim() {
    if (m_canCollect)
        collect();
}

// Does not look at m_canCollect, so closing early still gives the player the case.
void ZorvenleaguePlayerPromotionDialogView::ClickedClose() {
    collect();
}

// A positive id from the peek wins, then the id in the division data, then 0. With 12 in the
// division data and no answer yet the result is 12; a peek that answered 0 also leaves it at 12.
std::int64_t ZorvenleaguePlayerPromotionDialogView::caseToOpen() const {
    return m_isLootcaseReward && m_lootcaseId > 0 ? m_lootcaseId
           : m_divisionData                       ? m_divisionData->PromotionLootCaseId
                                                  : 0;
}

void ZorvenleaguePlayerPromotionDialogView::dropCaseOpening() {
    // The exchange clears the flag as it reads it, so one MakeAhead is matched by at most one
    // DropAhead, even when both collect and Hide come by here.
    if (!std::exchange(m_caseOpeningAhead, false))
        return;
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(CueRewardMonitor::openingDialog());
}

void ZorvenleaguePlayerPromotionDialogView::collect() {
    // The first click sets the flag and later ones return here, so a double tap, or a claim
    // followed by a close, opens the case once.
    if (std::exchange(m_didClicked, true))
        return;
    // The division's case is the prize whether or not its peek has been answered, or answered last.
    const std::int64_t caseId = caseToOpen();
    if (caseId > 0) {
        // Cleared without a DropAhead, because the opening made ahead is the one about to be used.
        m_caseOpeningAhead = false;
        // The claim is earmarked before the case is opened, so the mark is already there when the
        // opening begins.
        if (const auto monitor = CueRewardMonitor::GetInstance())
            monitor->EarmarkZorvenLeagueRewardClaim();
        CueCaseManager::getCueCaseManager().openCueCase(caseId);
    } else {
        dropCaseOpening();
    }
    BaseDialog::OnClose();
}

void ZorvenleaguePlayerPromotionDialogView::Hide() {
    // Closed without a claim, as by the manager: no case follows.
    if (!m_didClicked)
        dropCaseOpening();
    // Restores the music that Show stopped, however the dialog was closed.
    AudioManager::Instance().PlayMenuBGM();
    BaseDialog::Hide();
}

} // namespace quorvel
