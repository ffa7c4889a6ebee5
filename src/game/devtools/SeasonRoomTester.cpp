/*
 * Two scene handlers flip the dummy switch of the shared SeasonRoomManager and then broadcast a
 * matching local event; the switch is set first, so that a listener asking the manager on that
 * event finds the new state.
 */
#include "game/devtools/SeasonRoomTester.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/rooms/model/SeasonRoomManager.h"

namespace quorvel {

REGISTER_COMPONENT(SeasonRoomTester);

void SeasonRoomTester::bind(Binder& scene) {
    scene.handler("AddSeasonRoom", &SeasonRoomTester::AddSeasonRoom);
    scene.handler("RemoveSeasonRoom", &SeasonRoomTester::RemoveSeasonRoom);
}

void SeasonRoomTester::AddSeasonRoom() {
    SeasonRoomManager::Instance().EnableSeasonRoomDummy(true);
    broadcast(LocalEvents::SeasonRoomTestAddSeason);
}

void SeasonRoomTester::RemoveSeasonRoom() {
    SeasonRoomManager::Instance().EnableSeasonRoomDummy(false);
    broadcast(LocalEvents::SeasonRoomTestRemoveSeason);
}

} // namespace quorvel
