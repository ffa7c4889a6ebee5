#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class AvatarView;
struct vOPlayerData;

/// The profile of either player of a match, opened from their avatar in the head-up display.
class GamePlayerProfileOverlayView : public Component {
public:
    void SetModel();
    void Show();
    void Hide() { setActive(false); }
    void UpdateAvatarPlayer();
    void UpdateAvatarOpponent();
    void UpdatePlayerDetails() const;
    const std::shared_ptr<vOPlayerData>& shownPlayer() const { return m_data; }

    /// True for the own player, false for the opponent.
    bool m_isPlayerOne = true;

protected:
    void bind(Binder& scene) override;
    void onEnable() override { SetModel(); }

private:
    void showRecord(const std::shared_ptr<vOPlayerData>& record);

    Ref<AvatarView> m_avatarView;
    std::shared_ptr<vOPlayerData> m_data;
    bool m_didInitialized = false;
};

} // namespace quorvel
