#pragma once

#include "game/ui/avatars/MedalView.h"

namespace quorvel {

struct vOPlayerData;

/// A player's picture, frame, medal, name, level and ranking: `AvatarCard.qml`.
///
/// What is set here is also written into the player data that is being shown.
class AvatarView : public Component {
public:
    const std::shared_ptr<vOPlayerData>& PlayerData() const { return _playerData; }
    /// Data without a picture keeps the one that is shown.
    void SetPlayerData(std::shared_ptr<vOPlayerData> data);

    void SetPlayerName(std::string_view name);
    void SetPlayerLevel(int level);
    void SetPlayerRanking(int ranking);
    void SetPlayerImage(const Sprite& sprite);
    void SetAvatar(const Sprite& sprite) { SetPlayerImage(sprite); }
    void ChangeFrame(const Sprite& sprite);

    void ShowMedal(bool show);
    Ref<MedalView> GetMedal() const { return m_medal; }

    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string userId);
    int PlatformId() const { return _platformId; }
    void SetPlatformId(int platformId);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_avatarImage;
    Ref<Image> m_avatarFrame;
    Ref<MedalView> m_medal;
    Ref<Text> m_playerNameText;
    Ref<Text> m_playerLevelText;
    Ref<Text> m_playerRankingText;
    Ref<Text> m_playerRankingSuperscript;
    std::string _userId;
    int _platformId = 0;
    std::shared_ptr<vOPlayerData> _playerData;
};

} // namespace quorvel
