/*
 * Shows the profile of one player of the match, chosen by m_isPlayerOne. Show fetches the record
 * from the application model, sets the picture, hands the record to the avatar view and only then
 * activates the object. Set m_isPlayerOne before calling Show, since it is read there and nowhere
 * else.
 */
#include "game/gameover/GamePlayerProfileOverlayView.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOPlayerData.h"
#include "game/profile/AvatarLibrary.h"
#include "game/ui/avatars/AvatarView.h"

namespace quorvel {

REGISTER_COMPONENT(GamePlayerProfileOverlayView);

void GamePlayerProfileOverlayView::bind(Binder& scene) {
    scene.field("m_avatarView", m_avatarView);
    scene.handler("Hide", &GamePlayerProfileOverlayView::Hide);
}

void GamePlayerProfileOverlayView::SetModel() {
    if (!std::exchange(m_didInitialized, true))
        applicationModel();
}

void GamePlayerProfileOverlayView::Show() {
    SetModel();
    if (m_isPlayerOne)
        UpdateAvatarPlayer();
    else
        UpdateAvatarOpponent();
    // Needs m_data, which the branch above has just set.
    UpdatePlayerDetails();
    setActive(true);
}

// A record without a picture is still the one asked for: it shows with the picture that its avatar id gives.
void GamePlayerProfileOverlayView::showRecord(const std::shared_ptr<vOPlayerData>& record) {
    // Stored even when null, so shownPlayer never returns the player of an earlier call. The
    // picture then stays as it was.
    m_data = record;
    if (!record)
        return;
    const Sprite picture = AvatarLibrary::getAvatarLibrary().pictureOf(*record);
    m_avatarView->SetAvatar(picture ? picture : Sprite::named("avatar_unknown"));
}

void GamePlayerProfileOverlayView::UpdateAvatarPlayer() {
    showRecord(applicationModel().PlayerData);
}

void GamePlayerProfileOverlayView::UpdateAvatarOpponent() {
    showRecord(applicationModel().OpponentData);
}

void GamePlayerProfileOverlayView::UpdatePlayerDetails() const {
    m_avatarView->SetPlayerData(m_data);
}

} // namespace quorvel
