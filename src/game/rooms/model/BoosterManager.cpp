#include "game/rooms/model/BoosterManager.h"

#include "base/Instances.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/model/RoomManager.h"

namespace quorvel {

BoosterManager& BoosterManager::Instance() {
    return instanceOf<BoosterManager>();
}

BoosterManager::BoosterManager() {
    // This also makes the room manager subscribe first, so that it has the new rooms by the time they are read here.
    UpdateCurrentBoosters();
    MessagePropegator2::RoomList.add(this, &BoosterManager::UpdateCurrentBoosters);
}

void BoosterManager::UpdateCurrentBoosters() {
    m_cBoserCueList.clear();
    for (const RoomPtr& room : RoomManager::getRoomManager().getRooms()) {
        for (const RoomRewardBooster& booster : room->getReward().getRoomBoosters())
            m_cBoserCueList.insert(booster.getCueID());
    }
}

} // namespace quorvel
