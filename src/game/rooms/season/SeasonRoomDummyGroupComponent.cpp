/*
 * Lights the current season's logo whenever the component is enabled, and fills or hides the clock
 * when its owner asks.
 */
#include "game/rooms/season/SeasonRoomDummyGroupComponent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/rooms/TimeLeft.h"
#include "game/rooms/model/SeasonRoomManager.h"

namespace quorvel {

REGISTER_COMPONENT(SeasonRoomDummyGroupComponent);

void SeasonRoomDummyGroupComponent::bind(Binder& scene) {
    scene.field("seasonLogo", seasonLogo);
    scene.field("m_seasonRoomTimerText", m_seasonRoomTimerText);
    scene.field("m_containerClock", m_containerClock);
}

void SeasonRoomDummyGroupComponent::onEnable() {
    const auto season = static_cast<std::size_t>(SeasonRoomManager::Instance().GetCurrentSeasonRoomID());
    // Index 0 belongs to id 1, so id 2 lights index 1. An id with no slot turns every logo off.
    for (std::size_t index = 0; index < seasonLogo.size(); ++index)
        seasonLogo[index]->setActive(index + 1 == season);
}

void SeasonRoomDummyGroupComponent::CalculateTime() {
    const auto left = TimeLeft::ofSeason();
    m_seasonRoomTimerText->setText(left ? left->text() : "");
    // With no time to show, the clock goes away together with its text.
    m_containerClock->setActive(left.has_value());
}

void SeasonRoomDummyGroupComponent::hideClock() {
    m_containerClock->setActive(false);
}

} // namespace quorvel
