#pragma once

#include "engine/scene/Component.h"
#include "game/hud/players/CountdownPlayer.h"

#include <memory>
#include <string>

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;
struct vOPlayerData;

/// One player's panel: name, level and avatar, inside a ring that empties as their turn runs out.
class PlayerView : public Component {
public:
    const std::shared_ptr<vOPlayerData>& PlayerData() const { return m_playerData; }
    /// Null leaves the previous player on screen.
    void SetPlayerData(std::shared_ptr<vOPlayerData> data);

    // These also write the player's record.
    void SetPlayerName(std::string_view name) const;
    void SetPlayerLevel(int level) const;
    void SetUserId(std::string userId) const;
    void SetPlatformId(int platformId) const;

    /// The looks of the player to play and of the one who waits.
    void SleepActive() const { showTurn(true); }
    void SleepPassive() const { showTurn(false); }
    void ShowTimerDisplay() const;
    CountdownPlayer& GetTimer() { return m_countDown; }

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;
    void onDisable() override;

private:
    void SetPlayerImage(const vOPlayerData& data) const;
    void showTurn(bool isOwnTurn) const;

    Ref<Text> m_playerNameText;
    Ref<Text> m_playerLevelText;
    Ref<Text> m_playerLevelSuperscript;
    Ref<Image> m_playerTimerProgress;
    Ref<DynamicAvatarView> dynamicPlayerAvatar;
    /// The last seconds of a turn.
    Ref<SceneObject> m_playerTimer;
    Ref<Text> m_secondsText;
    Ref<SceneObject> m_ui_player_holder_bg_player;
    Ref<SceneObject> m_ui_canvasGroup;

    std::shared_ptr<vOPlayerData> m_playerData;
    CountdownPlayer m_countDown;
};

} // namespace quorvel
