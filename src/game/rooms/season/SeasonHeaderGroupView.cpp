/*
 * Holds the season id that the scene gives this header group, and writes the clock text it is
 * handed.
 */
#include "game/rooms/season/SeasonHeaderGroupView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(SeasonHeaderGroupView);

void SeasonHeaderGroupView::bind(Binder& scene) {
    scene.field("m_seasonRoomID", m_seasonRoomID);
    scene.field("m_seasonRoomTimerText", m_seasonRoomTimerText);
}

void SeasonHeaderGroupView::UpdateDetails(std::string_view timeDisplay) {
    // The header calls this on every update, so an unchanged time is not set again.
    if (m_seasonRoomTimerText->text() != timeDisplay)
        m_seasonRoomTimerText->setText(timeDisplay);
}

} // namespace quorvel
