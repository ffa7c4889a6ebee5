// The statistics page of the profile: level and progress, gold won, win rate, games won, best streak and the avatar.
#pragma once

#include "game/model/player/UserProfileManager.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;
class RewardComponent;
struct vOAnimationData;

/// What the page shows, worked out from a profile.
struct ProfileStatistics {
    float progressPercentage = 0;
    int progression = 0;
    int progressionRequirement = 0;
    std::int64_t totalGoldWon = 0;
    int totalGamesWon = 0;
    int totalGamesPlayed = 0;
    int winStreak = 0;
    int playerLevel = 0;

    static ProfileStatistics of(const UserProfile& profile);
    /// "1,200/5,000", or "/ MAX" at the top level.
    std::string progressText() const;
    float barFill() const;
    /// "42%", or "- -" before the first game.
    std::string winRateText() const;
};

class PlayerProfileSubDialogView : public BaseDialog, public UserProfileCallback_i {
public:
    void Show() override;
    void InquireDetails();
    void PopuplateText();
    void UpdateUserAvatar();
    void ProcessPeek(const std::vector<std::shared_ptr<vOAnimationData>>& list);
    void ClearSmallRewards();
    void userProfile(const UserProfilePtr& profile) override;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onDestroy() override;

private:
    void placeName();

    Ref<Text> m_coinsEarnedInfo;
    Ref<Text> m_winPercentageInfo;
    Ref<Text> m_gamesWonInfo;
    Ref<Text> m_bestStreakInfo;
    Ref<Text> m_playerProgress;
    Ref<Text> m_playerLevelInfo;
    Ref<Image> m_playerBar;
    std::vector<Ref<RewardComponent>> m_rewards;
    Ref<DynamicAvatarView> m_avatarView;
    Ref<SceneObject> m_avatarHolder;
    Ref<SceneObject> m_placementVersionOld;
    Ref<SceneObject> m_placementVersionNew;
    Ref<Text> m_playerNameDisplay;

    ProfileStatistics m_statistics;
    int nextPlayerLevel = 0;
    bool m_didCheck = false;
};

} // namespace quorvel
