/*
 * Chooses between the chat and the default cover each time the tab shows, by the club feature
 * switch, and calls the chat's Show only once its object is active.
 */
#include "game/home/club/ClubsScreenView.h"

#include "engine/scene/Binder.h"
#include "game/home/club/ClubChatView.h"
#include "game/model/config/StartupFeatureConfiguration.h"

namespace quorvel {

REGISTER_COMPONENT(ClubsScreenView);

void ClubsScreenView::bind(Binder& scene) {
    scene.field("m_chatView", m_chatView);
    scene.field("m_defaultCover", m_defaultCover);
}

void ClubsScreenView::onShow() {
    const bool hasClubs = features().m_isClubTurnedOn;
    m_defaultCover->setActive(!hasClubs);
    m_chatView->setActive(hasClubs);
    if (hasClubs)
        m_chatView->Show();
}

} // namespace quorvel
