/*
 * Works out a player's statistics and writes them into the labels of the page, along with the
 * avatar and a peek at the rewards of the next level. Show first draws from the profile the
 * manager already holds, then requests a fresh one. Its arrival in userProfile repeats
 * InquireDetails and PopuplateText in that order, since the second only formats what the first
 * stored in m_statistics. The rewards come separately, through a callback given to
 * CueRewardMonitor.
 */
#include "game/profile/dialogs/PlayerProfileSubDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/details/RewardComponent.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/GameIconResource.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/profile/AvatarManager.h"
#include "game/ui/avatars/DynamicAvatarView.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(PlayerProfileSubDialogView);

namespace {

constexpr int topLevel = 50;
constexpr float oldLayoutAvatarX = 330.81F;

std::string withCommas(std::int64_t value) {
    return QuorvelTools::AddCommaSeparator(static_cast<double>(value), true);
}

} // namespace

ProfileStatistics ProfileStatistics::of(const UserProfile& profile) {
    // Wins of both kinds over games of both kinds: a nine-ball player's wins count too.
    return {.progressPercentage = profile.getProgressionPercentage(),
            .progression = profile.getProgression(),
            .progressionRequirement = profile.getProgressionRequirement(),
            .totalGoldWon = profile.getTotalGoldWon(),
            .totalGamesWon = addSaturating(profile.m_nEightBallGamesWon, profile.m_nNineBallGamesWon),
            .totalGamesPlayed = profile.getTotalPlayedGames(),
            .winStreak = profile.m_nEightBallWinStreak,
            .playerLevel = profile.getLevel()};
}

// A negative requirement reads as MAX at any level. With progress 1200 of 5000, level 12 gives
// "1,200/5,000" and level 50 gives "1,200/ MAX".
std::string ProfileStatistics::progressText() const {
    // Without progress the numbers skip the comma formatting: 0 of 500 reads "0/500", and 0 with a
    // requirement of -1 reads "0/ MAX".
    if (progression <= 0)
        return progressionRequirement < 0 ? fmt::format("{}/ MAX", progression)
                                          : fmt::format("{}/{}", progression, progressionRequirement);
    if (playerLevel >= topLevel || progressionRequirement < 0)
        return withCommas(progression) + "/ MAX";
    return withCommas(progression) + "/" + withCommas(progressionRequirement);
}

float ProfileStatistics::barFill() const {
    // A requirement of zero must not reach the division below. Otherwise the result is a fraction:
    // 1200 of 5000 gives 0.24.
    if (progression <= 0 || progressionRequirement == 0)
        return 0;
    return static_cast<float>(progression) / static_cast<float>(progressionRequirement);
}

std::string ProfileStatistics::winRateText() const {
    if (totalGamesPlayed <= 0)
        return "- -";
    // Both counts are converted before dividing, as an integer division would give 0 for any rate
    // below 100%. The later cast cuts the fraction off: 2 wins in 3 games are 66.67, shown as
    // "66%".
    const float rate = static_cast<float>(totalGamesWon) / static_cast<float>(totalGamesPlayed) * 100.0F;
    return fmt::format("{}%", static_cast<int>(rate));
}

void PlayerProfileSubDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_coinsEarnedInfo", m_coinsEarnedInfo);
    scene.field("m_winPercentageInfo", m_winPercentageInfo);
    scene.field("m_gamesWonInfo", m_gamesWonInfo);
    scene.field("m_bestStreakInfo", m_bestStreakInfo);
    scene.field("m_playerProgress", m_playerProgress);
    scene.field("m_playerLevelInfo", m_playerLevelInfo);
    scene.field("m_playerBar", m_playerBar);
    scene.field("m_rewards", m_rewards);
    scene.field("m_avatarView", m_avatarView);
    scene.field("m_avatarHolder", m_avatarHolder);
    scene.field("m_placementVersionOld", m_placementVersionOld);
    scene.field("m_placementVersionNew", m_placementVersionNew);
    scene.field("m_playerNameDisplay", m_playerNameDisplay);
}

void PlayerProfileSubDialogView::onEnable() {
    BaseDialog::onEnable();
    placeName();
}

void PlayerProfileSubDialogView::placeName() {
    const bool canRename = features().CanChangeAvatarName();
    if (!canRename) {
        // Only x is replaced, and by a fixed value, so running this at each enable does not push
        // the holder further along.
        const Vec2 at = m_avatarHolder->localPosition();
        m_avatarHolder->setLocalPosition({oldLayoutAvatarX, at.y});
    }
    // Exactly one of the two placements is active afterwards, and this name label goes with the
    // old one.
    m_playerNameDisplay->setActive(!canRename);
    m_placementVersionOld->setActive(!canRename);
    m_placementVersionNew->setActive(canRename);
}

void PlayerProfileSubDialogView::Show() {
    BaseDialog::Show();
    InquireDetails();
    PopuplateText();
    UpdateUserAvatar();
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    // Show can run many times; removing first keeps the view registered once.
    profiles.removeListener(this);
    profiles.addListener(this);
    // The answer arrives through userProfile, so the listener has to be registered before the
    // request.
    profiles.getUpdatedUserProfile(profiles.getUserProfileID(), this);
    QuorvelLogger::Log("PlayerProfileDialogView:  UserId: {}", profiles.getUserProfileID());
    const auto monitor = CueRewardMonitor::GetInstance();
    // The monitor is tested first, so a missing one does not use up the flag and the next Show
    // tries again. Once a peek has been started, this view does not start another.
    if (monitor && !std::exchange(m_didCheck, true)) {
        const std::int64_t nextCase = CueCaseManager::getCueCaseManager().getNextLevelCueCaseContent().getCueCaseID();
        monitor->StartPeek(nextCase, guarded(this, [this](const vOCueCasePayload& peeked) {
                               ClearSmallRewards();
                               ProcessPeek(peeked.AnimationList);
                           }));
    }
}

// Ends the registration made in Show; the manager would otherwise be left with a pointer to a
// destroyed view.
void PlayerProfileSubDialogView::onDestroy() {
    UserProfileManager::getUserProfileManager().removeListener(this);
    BaseDialog::onDestroy();
}

void PlayerProfileSubDialogView::InquireDetails() {
    const auto own = UserProfileManager::getUserProfileManager().getUserProfile();
    // Without an own profile the earlier statistics stay, which are all zero until a profile has
    // been read.
    if (!own)
        return;
    m_statistics = ProfileStatistics::of(*own);
    nextPlayerLevel = addSaturating(m_statistics.playerLevel, 1);
    const ProfileStatistics& s = m_statistics;
    QuorvelLogger::Log(
        "PlayerLevelUp:=> PlayerProfileDialogView: progressPercentage:{}, progression:{}, "
        "nextProgression:{} level:{}, totalGoldWon:{},totalGamesWon:{},totalGamesPlayed:{},winStreak:{} ",
        s.progressPercentage, s.progression, s.progressionRequirement, s.playerLevel, s.totalGoldWon, s.totalGamesWon,
        s.totalGamesPlayed, s.winStreak);
}

void PlayerProfileSubDialogView::PopuplateText() {
    const ProfileStatistics& s = m_statistics;
    // The progress text hangs on the bar as well: without a bar, neither of them is written.
    if (m_playerBar) {
        QuorvelLogger::Log("PlayerProfileDialogView: progression: {}  Progression Requirement: {}", s.progression,
                           s.progressionRequirement);
        m_playerBar->setFillAmount(s.barFill());
        m_playerProgress->setText(s.progressText());
    }
    m_playerLevelInfo->setText(std::to_string(s.playerLevel));
    m_coinsEarnedInfo->setText("<sprite name=singleCoin>" + withCommas(s.totalGoldWon));
    m_winPercentageInfo->setText(s.winRateText());
    m_gamesWonInfo->setText(std::to_string(s.totalGamesWon));
    m_bestStreakInfo->setText(std::to_string(s.winStreak));
}

void PlayerProfileSubDialogView::UpdateUserAvatar() {
    m_avatarView->SetAvatarImageById(AvatarManager::Instance().GetAvatarId());
    m_avatarView->SetAvatarFrameImage(AvatarManager::Instance().GetPlayerDivisionFrameId());
}

// Runs before ProcessPeek so that slots without a reward stay hidden: two rewards for three slots
// leave the third one off.
void PlayerProfileSubDialogView::ClearSmallRewards() {
    for (const auto& slot : m_rewards)
        slot->object()->setActive(false);
}

void PlayerProfileSubDialogView::ProcessPeek(const std::vector<std::shared_ptr<vOAnimationData>>& list) {
    // Rewards beyond the slots are left out.
    for (std::size_t i = 0; i < list.size() && i < m_rewards.size(); ++i) {
        const vOAnimationData& reward = *list[i];
        RewardComponent& slot = *m_rewards[i];
        slot.object()->setActive(true);
        slot.SetValueOfReward("x" + withCommas(reward.RewardAmount));
        QuorvelLogger::Log("LootPeek: commonType: {}", reward.CommonType);
        // When no icon is found for the type, the slot keeps the image it had and still shows its
        // amount.
        if (const GameIconResource* icon = GameIconResource::Database::GetByCommonType(reward.CommonType))
            slot.SetIconOfReward(icon->GameIconResourceSprite);
    }
}

// The delivered profile is ignored and the own one is read again from the manager, so the page
// shows the player's own figures whichever profile was passed. The avatar is not refreshed here.
void PlayerProfileSubDialogView::userProfile(const UserProfilePtr& /*profile*/) {
    InquireDetails();
    PopuplateText();
}

} // namespace quorvel
