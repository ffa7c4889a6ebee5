#pragma once

#include "game/ui/avatars/DynamicAvatarView.h"

namespace quorvel {

struct vOPlayerData;

/// The large avatar of a result panel, with a ranking badge and the winner's sparkle: `ShowcaseAvatar.qml`.
class AvatarRenderer : public Component {
public:
    bool RankingEnabled() const { return m_enabledRanking; }
    void SetRankingEnabled(bool enabled);
    bool AvatarEffectsEnabled() const { return m_particleEnabled; }
    void SetAvatarEffectsEnabled(bool enabled);
    /// These two switch without remembering.
    void EnableRanking(bool enable) { setActiveIfPresent(m_rankingContainer, enable); }
    void EnableAvatarParticles(bool enable) { setActiveIfPresent(m_particleContainer, enable); }

    /// The badge comes back as it was set; the effects stay off until they are set again.
    void Show();
    void Hide();

    void SetRanking(int ranking);
    /// The frame is that of the division before the last league change.
    void UpdateAvatarImage(const vOPlayerData& data);
    void UpdateAvatarName(std::string_view name);

protected:
    void bind(Binder& scene) override;

private:
    Ref<DynamicAvatarView> m_dynamicAvatarView;
    Ref<Text> m_avatarRanking;
    Ref<Text> m_avatarRankingSuperscript;
    Ref<SceneObject> m_rankingContainer;
    Ref<Text> m_avatarNameInfo;
    Ref<SceneObject> m_particleContainer;
    bool m_enabledRanking = false;
    bool m_particleEnabled = false;
};

} // namespace quorvel
