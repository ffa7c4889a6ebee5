/*
 * Shows a large avatar by passing picture and frame on to a DynamicAvatarView and handling
 * ranking, name and particles itself. The ranking switch is remembered in a flag that Show applies
 * again, while Hide turns the particles off directly.
 */
#include "game/ui/avatars/AvatarRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(AvatarRenderer);

void AvatarRenderer::bind(Binder& scene) {
    scene.optional("m_dynamicAvatarView", m_dynamicAvatarView);
    scene.optional("m_avatarRanking", m_avatarRanking);
    scene.optional("m_avatarRankingSuperscript", m_avatarRankingSuperscript);
    scene.optional("m_rankingContainer", m_rankingContainer);
    scene.optional("m_avatarNameInfo", m_avatarNameInfo);
    scene.optional("m_particleContainer", m_particleContainer);
}

void AvatarRenderer::SetRankingEnabled(bool enabled) {
    // Remembered even while the avatar is hidden, so a later Show brings the badge up in this
    // state.
    m_enabledRanking = enabled;
    EnableRanking(enabled);
}

void AvatarRenderer::SetAvatarEffectsEnabled(bool enabled) {
    m_particleEnabled = enabled;
    EnableAvatarParticles(enabled);
}

void AvatarRenderer::Show() {
    setActive(true);
    EnableRanking(m_enabledRanking);
}

void AvatarRenderer::Hide() {
    // Bypasses SetAvatarEffectsEnabled, so AvatarEffectsEnabled() goes on returning the last value
    // set although the particles are off.
    EnableAvatarParticles(false);
    setActive(false);
}

void AvatarRenderer::SetRanking(int ranking) {
    m_avatarRanking->setText(std::to_string(ranking));
    m_avatarRankingSuperscript->setText(QuorvelTools::GetSuperscript(ranking));
}

void AvatarRenderer::UpdateAvatarImage(const vOPlayerData& data) {
    // Without a view there is nothing to draw on. With one, an id that the database does not know
    // leaves the current picture in place.
    if (!m_dynamicAvatarView)
        return;
    m_dynamicAvatarView->SetAvatarImageById(data.AvatarId);
    m_dynamicAvatarView->SetAvatarFrameImage(data.DivisionIdOld);
}

void AvatarRenderer::UpdateAvatarName(std::string_view name) {
    if (m_avatarNameInfo)
        m_avatarNameInfo->setPlainText(name);
}

} // namespace quorvel
