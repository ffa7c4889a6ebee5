/*
 * Holds what the league status dialogs share: binding the scene, filling it from a payload, and
 * closing. A derived Show calls takeWaitingData, which runs Fill and so the setters, some of them
 * virtual so that a dialog can add its own title or badge name. registerGroups then hands the
 * scene's groups to an animation sequence under fixed names. The tap is held back by m_canExit,
 * which the derived dialogs set when their sequence ends. headingIndexOf also serves the promotion
 * dialog with the cue case.
 */
#include "game/leagues/dialogs/ZorvenleagueStatusDialogBase.h"

#include "base/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/dialogs/LeagueDialogRequests.h"
#include "game/model/ApplicationModel.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shell/AudioManager.h"
#include "game/ui/animation/AnimationStateHelper.h"
#include "game/ui/animation/BasicAnimationHandler.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/dialogs/DialogManager.h"

#include <fmt/format.h>

namespace quorvel {

// Gives the position of a division's heading in a list. The two top tiers go by description and
// sit at the end, the rest go by id. With 8 headings, "grandmaster" gives 7, "master" gives 6 and
// division 3 gives 2. Division 9 under another description gives -1, which callers match against
// no heading.
int headingIndexOf(int divisionId, std::size_t headings) {
    // Lowered first, because the prefixes below are in lower case and starts_with compares
    // exactly.
    const std::string description = tindral::strings::lower(QuorvelTools::GetEnumDescription(divisionId));
    QuorvelLogger::Log("LeaderboardView: Division Description: " + description);
    const auto count = static_cast<int>(headings);
    if (description.starts_with("grandmaster"))
        return count - 1;
    if (description.starts_with("master"))
        return count - 2;
    return divisionId >= 1 && divisionId <= count ? divisionId - 1 : -1;
}

// The texts, badge image and avatar bound as optional may be missing from a scene, and their
// setters test for that. The groups, animators and handlers are required, as the sequences use
// them unchecked.
void ZorvenleagueStatusDialogBase::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_animHeading", m_animHeading);
    scene.field("m_animBadge", m_animBadge);
    scene.field("m_animBodyText", m_animBodyText);
    scene.field("m_animCase", m_animCase);
    scene.field("m_animBackHeader", m_animBackHeader);
    scene.field("m_animLargeArrow", m_animLargeArrow);
    scene.field("m_animHeadingHandler", m_animHeadingHandler);
    scene.field("m_animBadgeHandler", m_animBadgeHandler);
    scene.field("m_animBodyTextHandler", m_animBodyTextHandler);
    scene.field("m_animCaseHandler", m_animCaseHandler);
    scene.field("m_animBackHeaderHandler", m_animBackHeaderHandler);
    scene.field("m_animLargeArrowHandler", m_animLargeArrowHandler);
    scene.optional("m_divisionInfo", m_divisionInfo);
    scene.optional("m_tileInfo", m_tileInfo);
    scene.optional("m_rewardInfo", m_rewardInfo);
    scene.optional("m_badgeImage", m_badgeImage);
    scene.field("m_headerGo", m_headerGo);
    scene.field("m_bodyTextGo", m_bodyTextGo);
    scene.field("m_badgeGo", m_badgeGo);
    scene.field("m_continueGo", m_continueGo);
    scene.field("m_caseGo", m_caseGo);
    scene.field("m_backHeaderGo", m_backHeaderGo);
    scene.field("m_largeArrowGo", m_largeArrowGo);
    scene.field("m_mainHeaderList", m_mainHeaderList);
    scene.field("m_mainBackHeaderList", m_mainBackHeaderList);
    scene.optional("m_dynamicPlayerAvatar", m_dynamicPlayerAvatar);
    scene.handler("OnClickTapHere", &ZorvenleagueStatusDialogBase::OnClickTapHere);
    scene.handler("ClickedClaim", &ZorvenleagueStatusDialogBase::ClickedClaim);
}

void ZorvenleagueStatusDialogBase::SetTitle(std::string_view value) {
    if (m_tileInfo)
        m_tileInfo->setPlainText(value);
}

void ZorvenleagueStatusDialogBase::SetLeaderboardData(std::shared_ptr<vOLeaderboardData> data) {
    m_leaderBoardData = std::move(data);
}

void ZorvenleagueStatusDialogBase::SetDivisionData(std::shared_ptr<vODivisionData> data) {
    m_divisionData = std::move(data);
    // Null data is kept but changes nothing on screen. The code below, badgeName included, can
    // rely on m_divisionData being there.
    if (!m_divisionData)
        return;
    const int division = m_divisionData->DivisionId;
    if (m_divisionInfo)
        m_divisionInfo->setPlainText(badgeName());
    if (m_badgeImage)
        if (const BadgeResource* badge = BadgeResource::Database::GetBadgeFrameById(division))
            m_badgeImage->setSprite(badge->BadgeImage);
    SetBadgeImages(division);
    // The reward text is written only for a division that pays in gems or gold; otherwise it stays
    // as it was.
    if (m_divisionData->IsResourceOnly)
        SetResources();
    SetAvatar(division);
}

// The order matters: the promotion state goes first and the division data last, because an
// override of SetDivisionData may choose the title from the state and replace the one set here.
void ZorvenleagueStatusDialogBase::Fill(const ZorvenleaguePayload& payload) {
    SetPromotionState(payload.PromotionType);
    // An empty title leaves the present text alone, while the description is passed on even when
    // empty.
    if (!payload.Title.empty())
        SetTitle(payload.Title);
    SetBodyMessage(payload.Description);
    SetLeaderboardData(payload.LeaderboardData);
    SetDivisionData(payload.DivisionData);
}

void ZorvenleagueStatusDialogBase::takeWaitingData() {
    // With no payload waiting, the dialog shows what its setters were given before.
    if (auto payload = LeagueDialogRequests::take(m_dialog_id))
        Fill(*payload);
}

void ZorvenleagueStatusDialogBase::SetBadgeImages(int divisionId) {
    const int chosen = headingIndexOf(divisionId, m_mainHeaderList.size());
    for (std::size_t i = 0; i < m_mainHeaderList.size(); ++i) {
        // One index serves both lists, so the front and back headings must be in the same order.
        // The back list may be shorter; its missing entries are skipped.
        const bool shown = static_cast<int>(i) == chosen;
        m_mainHeaderList[i]->setActive(shown);
        if (i < m_mainBackHeaderList.size())
            m_mainBackHeaderList[i]->setActive(shown);
    }
}

void ZorvenleagueStatusDialogBase::SetResources() {
    // Gems come before gold, and only one of them is shown: with 50 gems and 200 gold the text is
    // "50 <sprite name=smallDiamondLight>". With neither, the amount is 0 and no icon follows.
    if (m_divisionData->PromotionGemPrize > 0) {
        m_rewardAmount = m_divisionData->PromotionGemPrize;
        m_textSuffix = "<sprite name=smallDiamondLight>";
    } else if (m_divisionData->PromotionGoldPrize > 0) {
        m_rewardAmount = m_divisionData->PromotionGoldPrize;
        m_textSuffix = "<sprite name=smallCoin>";
    } else {
        m_rewardAmount = 0;
        m_textSuffix.clear();
    }
    // The suffix is a sprite tag, so the line goes through setText and not through the
    // setPlainText used for names and titles.
    if (m_rewardInfo)
        m_rewardInfo->setText(fmt::format("{} {}", m_rewardAmount, m_textSuffix));
}

void ZorvenleagueStatusDialogBase::SetAvatar(int divisionId) {
    if (!m_dynamicPlayerAvatar)
        return;
    const auto& player = applicationModel().PlayerData;
    // Avatar 1 stands in while there is no player data.
    m_dynamicPlayerAvatar->SetAvatarImageById(player ? player->AvatarId : 1);
    m_dynamicPlayerAvatar->SetAvatarFrameImage(divisionId);
}

// The animation phases look the groups up by these exact names, and a name missing here makes them
// throw. The references must be bound by now, as they are handed over as they stand.
void ZorvenleagueStatusDialogBase::registerGroups(AnimationStateHelper& machine) const {
    machine.RegisterGameObject("header", m_headerGo, m_animHeadingHandler, m_animHeading);
    machine.RegisterGameObject("bodyText", m_bodyTextGo, m_animBodyTextHandler, m_animBodyText);
    machine.RegisterGameObject("badge", m_badgeGo, m_animBadgeHandler, m_animBadge);
    machine.RegisterGameObject("case", m_caseGo, m_animCaseHandler, m_animCase);
    machine.RegisterGameObject("backHeader", m_backHeaderGo, m_animBackHeaderHandler, m_animBackHeader);
    machine.RegisterGameObject("largeArrow", m_largeArrowGo, m_animLargeArrowHandler, m_animLargeArrow);
}

// Run before the sequence starts, since its phases turn groups on one at a time and expect the
// later ones to be off.
void ZorvenleagueStatusDialogBase::hideGroups() const {
    for (const auto& group :
         {m_headerGo, m_bodyTextGo, m_badgeGo, m_continueGo, m_caseGo, m_backHeaderGo, m_largeArrowGo})
        group->setActive(false);
}

void ZorvenleagueStatusDialogBase::Hide() {
    // Done here as well as in close, so the menu music also returns when the dialog is hidden
    // without a click.
    AudioManager::Instance().PlayMenuBGM();
    BaseDialog::Hide();
}

void ZorvenleagueStatusDialogBase::OnClickTapHere() {
    QuorvelLogger::Log("OnClickTapHere: m_canExit{}", m_canExit);
    // Taps during the animation are only logged.
    if (m_canExit)
        close();
}

// Unlike the tap, this does not wait for m_canExit and closes in the middle of the animation too.
void ZorvenleagueStatusDialogBase::ClickedClaim() {
    close();
}

void ZorvenleagueStatusDialogBase::close() {
    // A second click while the dialog is on its way out must not restart the music or call OnClose
    // again.
    if (isClosing())
        return;
    AudioManager::Instance().PlayMenuBGM();
    BaseDialog::OnClose();
}

} // namespace quorvel
