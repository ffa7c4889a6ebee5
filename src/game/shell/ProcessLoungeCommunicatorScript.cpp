/*
 * Each frame processes the lounge communicator, then the rooms and then the league; while there is
 * no communicator, none of the three runs.
 */
#include "game/shell/ProcessLoungeCommunicatorScript.h"

#include "game/leagues/model/LeagueManager.h"
#include "game/network/GameEnvironment.h"
#include "game/rooms/model/RoomManager.h"

namespace quorvel {

void ProcessLoungeCommunicatorScript::onUpdate() {
    const auto communicator = GameEnvironment::getLoungeCommunicator();
    if (!communicator)
        return;
    communicator->process();
    RoomManager::getRoomManager().process();
    LeagueManager::getLeagueManager().process();
}

} // namespace quorvel
