/*
 * Draws one avatar tile from two flags, locked and selected, and passes a press on to whoever
 * listens to DidSelect. The owner sets the data, then the lock, then the selection, because a
 * locked tile refuses to change its selection. The tile does not highlight itself when pressed;
 * the listener decides that and calls SetSelect.
 */
#include "game/profile/dialogs/AvatarSelectionRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/avatars/DynamicAvatarView.h"

namespace quorvel {

REGISTER_COMPONENT(AvatarSelectionRenderer);

void AvatarSelectionRenderer::bind(Binder& scene) {
    scene.field("m_green", m_green);
    scene.field("m_purple", m_purple);
    scene.field("m_grey", m_grey);
    scene.field("m_division_container", m_division_container);
    scene.field("m_tap_area", m_tap_area);
    scene.field("m_avatarView", m_avatarView);
    scene.field("m_unlock_division", m_unlock_division);
    scene.handler("ClickedSelect", &AvatarSelectionRenderer::ClickedSelect);
}

void AvatarSelectionRenderer::SetAvatarData(const vOAvatarData& data) {
    avatarData = data;
    UpdateAvatarPic(data.AvatarId);
    SetUnlockLevel(data.UnlockDivision);
}

void AvatarSelectionRenderer::SetLock(bool locked) {
    m_lock = locked;
    SetRendererLock(locked);
}

void AvatarSelectionRenderer::SetSelect(bool selected) {
    // Leaves both flag and picture as they were, so a locked tile is not drawn over with the green
    // or purple look.
    if (m_lock)
        return;
    m_selected = selected;
    SetRendererState(selected);
}

void AvatarSelectionRenderer::SetUnlockLevel(int unlockLevel) {
    m_unlock_division->setPlainText(QuorvelTools::GetTranslatedDivisionNameById(unlockLevel));
}

// Locked shows grey and the division label, with green and purple both off. Unlocked shows green
// or purple by the remembered m_selected, so unlocking brings back the right look. The tap area
// goes off with the lock, so that a locked tile takes no press there.
void AvatarSelectionRenderer::SetRendererLock(bool locked) {
    m_grey->setActive(locked);
    m_division_container->setActive(locked);
    m_green->setActive(!locked && m_selected);
    m_purple->setActive(!locked && !m_selected);
    m_tap_area->setActive(!locked);
    object()->set("locked", locked);
}

void AvatarSelectionRenderer::SetRendererState(bool selected) {
    m_green->setActive(selected);
    m_purple->setActive(!selected);
    object()->set("selected", selected);
}

// Sends the tile's own record, by whose AvatarId the listener finds the tile again.
void AvatarSelectionRenderer::ClickedSelect() {
    DidSelect(avatarData);
}

void AvatarSelectionRenderer::UpdateAvatarPic(int id) {
    m_avatarView->SetAvatarImageById(id);
}

} // namespace quorvel
