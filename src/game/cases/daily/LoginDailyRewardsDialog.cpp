/*
 * Draws the daily login streak and lets the player either claim the present reward or wait for the
 * next one. Show clears the controls and hands over to PopulateList, which reads DailyRewardInfo,
 * sets state to 1 for waiting or 0 for claimable, and dresses one card per day. While waiting, a
 * countdown routine takes a second at a time off m_receivedTimestampMs; at zero it marks the
 * reward claimable and runs PopulateList again. When everything is claimed, SetRenderersToSuspend
 * draws the finished calendar instead and no countdown starts. DailyRewardInfo has to be set
 * through present before Show, or no day is drawn.
 */
#include "game/cases/daily/LoginDailyRewardsDialog.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cases/daily/DailyRewardManager.h"
#include "game/cases/daily/LoginRewardCard.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/records/vODailyRewardData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/shell/CoreManager.h"
#include "game/ui/dialogs/DialogManager.h"

#include <array>

namespace quorvel {

REGISTER_COMPONENT(LoginDailyRewardsDialog);

namespace {

// Serves both as the pause between ticks and as the amount CalculateTime takes off, so the two
// stay in step; a different pause would make the shown time run fast or slow.
constexpr double tickMs = 1000;

// Indexed by rarity - 1. The number of entries has to match the 1 to 5 check in GetColorPerRarity.
constexpr std::array<Color, 5> rarityColours{Color::fromBytes(50, 235, 0), Color::fromBytes(93, 200, 255),
                                             Color::fromBytes(166, 80, 255), Color::fromBytes(224, 15, 118),
                                             Color::fromBytes(254, 219, 0)};

} // namespace

void LoginDailyRewardsDialog::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_rewardCards", m_rewardCards);
    scene.field("m_footer", m_footer);
    // The one optional part, and so the one tested for null before use; the other parts are
    // dereferenced directly.
    scene.optional("m_timeDisplayText", m_timeDisplayText);
    scene.field("m_claimBtn", m_claimBtn);
    scene.field("m_exitBtn", m_exitBtn);
    scene.field("m_clockWorks", m_clockWorks);
    scene.handler("OnClickClaim", &LoginDailyRewardsDialog::OnClickClaim);
}

// Rarity counts from 1, so 3 reads entry 2. Anything outside 1 to 5, including the 0 that drawFace
// gives for gold and gems, comes back white.
Color LoginDailyRewardsDialog::GetColorPerRarity(int rarity) {
    return rarity >= 1 && rarity <= 5 ? rarityColours.at(static_cast<std::size_t>(rarity - 1)) : Color::white();
}

void LoginDailyRewardsDialog::Show() {
    BaseDialog::Show();
    // A plain starting state: if DailyRewardInfo is null, PopulateList returns at once and the
    // player is left with just the exit button.
    EnableFooter(false);
    EnableClaimBtn(false);
    EnableExitBtn(true);
    // A countdown left from an earlier showing has to stop before PopulateList may start another,
    // as both would subtract from the same m_receivedTimestampMs.
    m_countdown.cancel();
    PopulateList();
}

void LoginDailyRewardsDialog::OnClickClaim() {
    // A second press while the dialog is closing must not send a second claim.
    if (isClosing())
        return;
    CoreManager::Instance().GetDailyRewardManager().ClaimDailyRewards();
    OnClose();
}

void LoginDailyRewardsDialog::EnableFooter(bool enabled) {
    m_footer->object()->setActive(enabled);
}

void LoginDailyRewardsDialog::EnableClaimBtn(bool enabled) {
    m_claimBtn->setActive(enabled);
    // While a reward waits, the claim is the only way on: the reward's dialog is made ready meanwhile.
    if (enabled)
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->MakeAhead(DialogId::ClaimDailyRewardsDialog, 20);
}

void LoginDailyRewardsDialog::EnableExitBtn(bool enabled) {
    m_exitBtn->setActive(enabled);
}

void LoginDailyRewardsDialog::EnableClockworks(bool enabled) {
    m_clockWorks->setActive(enabled);
    if (m_timeDisplayText)
        m_timeDisplayText->object()->setActive(enabled);
}

// Puts the reward on the card and reports its rarity, which stays 0 for gold and gems so that
// callers give them no glow. A CueCardId below 1 means the reward is not a card. The index has to
// lie within DailyRewardList, since at() throws otherwise; both callers bound it by the shorter of
// the two lists.
bool LoginDailyRewardsDialog::drawFace(LoginRewardCard& day, std::size_t index, int& rarity) const {
    const vODailyRewardData& reward = *DailyRewardInfo->DailyRewardList.at(index);
    rarity = 0;
    if (reward.CueCardId < 1) {
        if (reward.IsGem)
            day.SetAsNonCard(false, true, reward.Amount);
        else if (reward.IsGold)
            day.SetAsNonCard(true, false, reward.Amount);
        return true;
    }
    // The cue can be missing from the local database. The card is then left untouched and the
    // caller hides it.
    const CueListImageResource* cue = CueListImageResource::Database::GetCueByBundleId(reward.CueCardId);
    if (!cue)
        return false;
    rarity = static_cast<int>(cue->CueCategory);
    day.SetAsCard(reward.CueCardId, cue->CueCategory, reward.Amount);
    return true;
}

void LoginDailyRewardsDialog::PopulateList() {
    if (!DailyRewardInfo)
        return;
    const vODailyRewardInfoData& info = *DailyRewardInfo;
    const int index = info.CurrentRewardIndex;
    QuorvelLogger::Log("DailyRewardData: Count: {}", info.DailyRewardList.size());
    for (std::size_t i = 0; i < info.DailyRewardList.size(); ++i) {
        const vODailyRewardData& reward = *info.DailyRewardList[i];
        QuorvelLogger::Log("DailyRewardData: Order:{}, CueCardId:{}, ClaimInterval:{}, currentReward:{}", reward.Order,
                           reward.CueCardId, reward.ClaimInterval, static_cast<int>(i) == index);
    }
    m_receivedTimestampMs = info.MillisUntilNextClaim;
    // A zero or negative wait counts as claimable.
    state = m_receivedTimestampMs > 0 ? 1 : 0;

    // Days the server sent no reward for stay hidden.
    for (std::size_t i = info.DailyRewardList.size(); i < m_rewardCards.size(); ++i)
        m_rewardCards[i]->Hide();

    QuorvelLogger::Log("DailyRewardData: IsClaimedAll:{}", info.IsClaimedAll);
    // Checked before the state is used: with nothing left to claim, neither the claim button nor a
    // countdown may appear, even if the server still sent a wait.
    if (info.IsClaimedAll) {
        EnableClockworks(false);
        EnableFooter(false);
        EnableClaimBtn(false);
        EnableExitBtn(true);
        SetRenderersToSuspend();
        return;
    }

    QuorvelLogger::Log("NextMills: {}, state:{}", m_receivedTimestampMs, state);
    EnableClockworks(state == 1);
    EnableFooter(state == 1);
    EnableClaimBtn(state == 0);
    EnableExitBtn(state == 1);

    // The scene and the server may disagree on the number of days, so the shorter list sets the
    // limit.
    const std::size_t days = std::min(m_rewardCards.size(), info.DailyRewardList.size());
    for (std::size_t i = 0; i < days; ++i) {
        LoginRewardCard& day = *m_rewardCards[i];
        const vODailyRewardData& reward = *info.DailyRewardList[i];
        // Order counts from 0 while players count from 1, so Order 0 reads as day 1. The
        // saturating add keeps the largest int from overflowing.
        day.SetDayValue(addSaturating(reward.Order, 1));
        // Set before the face is drawn, so IsClaimed also answers correctly for a day that ends up
        // hidden below.
        day.SetClaimed(reward.Order < index);
        int rarity = 0;
        if (!drawFace(day, i, rarity)) {
            day.Hide();
            continue;
        }
        // A day's place comes from its Order, not its position in the list. With
        // CurrentRewardIndex 2, Orders 0 and 1 are past, 2 is present and 3 onwards are future.
        if (reward.Order < index) {
            day.SetEnabled(false);
            // Has to come before SetAsPast, which reads the claimed flag to decide whether the
            // check mark keeps its full colour.
            day.SetClaimed(true);
            day.SetAsPast();
        } else if (reward.Order == index) {
            day.SetEnabled(true);
            day.SetClaimed(false);
            day.SetAsPresent();
            if (rarity > 0)
                day.SetGlowColorOnRarity(rarity, GetColorPerRarity(rarity));
            else
                day.RemoveGlow();
        } else {
            day.SetEnabled(false);
            day.SetClaimed(false);
            day.SetAsFuture();
        }
        day.Show();
    }

    // State 0 starts nothing. That matters when countdown itself led here through showClaimable:
    // m_countdown is not replaced while its own routine is still running.
    if (state == 1)
        m_countdown = startRoutine(countdown());
}

// Draws every day as past and claimed, with just the last one on the green background. Reads
// DailyRewardInfo unchecked, so it may run only after PopulateList has tested it.
void LoginDailyRewardsDialog::SetRenderersToSuspend() {
    const vODailyRewardInfoData& info = *DailyRewardInfo;
    const std::size_t days = std::min(m_rewardCards.size(), info.DailyRewardList.size());
    for (std::size_t i = 0; i < days; ++i) {
        LoginRewardCard& day = *m_rewardCards[i];
        const vODailyRewardData& reward = *info.DailyRewardList[i];
        day.SetDayValue(addSaturating(reward.Order, 1));
        day.SetClaimed(reward.Order < info.CurrentRewardIndex);
        int rarity = 0;
        if (!drawFace(day, i, rarity)) {
            day.Hide();
            continue;
        }
        day.SetClaimed(true);
        day.SetAsPast();
        const bool last = i + 1 == days;
        day.SetEnabled(last);
        // The glow has to follow SetAsPast, which removes it.
        if (last && rarity > 0)
            day.SetGlowColorOnRarity(rarity, GetColorPerRarity(rarity));
        day.Show();
    }
}

// The floor at zero keeps a part second from going negative: 400 ms left becomes 0, not -600, and
// the test for zero below still ends the countdown.
bool LoginDailyRewardsDialog::CalculateTime() {
    m_receivedTimestampMs = std::max<std::int64_t>(0, m_receivedTimestampMs - static_cast<std::int64_t>(tickMs));
    if (m_timeDisplayText)
        m_timeDisplayText->setPlainText(QuorvelLocalization::Translate("DAILYREW_NEXT_IN", "Next in:") + " " +
                                        QuorvelTools::GetRemainingTimeFormat(TimeSpan(m_receivedTimestampMs)));
    return m_receivedTimestampMs == 0;
}

// Ticks before it waits, so the time text is filled at once. From 2500 ms the text goes through
// 1500, 500 and 0, and the loop ends on the last.
Routine LoginDailyRewardsDialog::countdown() {
    while (!CalculateTime())
        co_await delay(tickMs);
    QuorvelLogger::Log("Daily reward: Timespan zero:{}", m_receivedTimestampMs);
    showClaimable();
}

// Writes through a shared pointer, so any other holder of the same record sees the zero too.
void LoginDailyRewardsDialog::showClaimable() {
    // The reward can be claimed now: the state says so, or the dialog would count down from the start again.
    DailyRewardInfo->MillisUntilNextClaim = 0;
    PopulateList();
}

} // namespace quorvel
