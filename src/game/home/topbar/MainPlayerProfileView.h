#pragma once

#include "base/Task.h"
#include "engine/scene/Component.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/signals/Signals.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;
struct vOPlayerData;

/// The player's badge: avatar, division frame, name and level. A tap opens the profile.
class MainPlayerProfileView : public Component, public UserProfileCallback_i {
public:
    /// Also asks the server for a fresh profile.
    void Show();
    void Hide() { setActive(false); }

    void userProfile(const UserProfilePtr& profile) override;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnReceiveAnimationSignal(const AnimationSignal& signal);
    /// Draws the frame of the old division: a new one is kept back until the leaderboard has shown the move.
    void OnPlayerUpdated(const UserProfilePtr& profile);
    void showProgress(const UserProfile& profile);
    /// Draws the frame of the division in whose leaderboard the player stands.
    void UpdateProfileFrame();
    void CheckLevel();
    void OnClickPlayerProfile();
    /// The profile's first opening is more than a frame's work: while home shows, it is made ahead, a slice a frame,
    /// once home's own making is done, and again after each close.
    Task makeProfileAhead();

    Ref<DynamicAvatarView> m_avatarView;
    Ref<Image> progression;
    Ref<Text> userNameInfo;
    Ref<Text> levelInfo;
    Ref<Text> progressionInfo;

    UserProfilePtr m_profile;
    /// From the first `UpdatePlayerData` on, its level is shown in place of the profile's.
    std::shared_ptr<vOPlayerData> m_playerData;
    /// The last match was won.
    bool m_gameOverFlag = false;
    Task m_profileAhead;
};

} // namespace quorvel
