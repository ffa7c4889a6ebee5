/*
 * Forwards requests to the inventory, the application model and the local message broadcast, so
 * that callers need only one object.
 */
#include "game/shell/DataManager.h"

#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vORoomData.h"

#include <stdexcept>

namespace quorvel {

const std::vector<InventoryCuePtr>& DataManager::GetOwnedCues() {
    return Inventory::getInventory().getCuesOwned();
}

void DataManager::SetWager(int wager) const {
    const auto room = applicationModel().CurrentRoomData;
    if (!room)
        throw std::logic_error("SetWager without a current room");
    // Stored before the event goes out, so that a listener which reads the room finds the new fee.
    room->EntryFee = wager;
    WagerUpdate(wager);
}

void DataManager::ClearSeenShopCase(std::string id) {
    broadcastMessage(LocalEvents::ClearFreeCueCaseInShop, std::move(id));
}

} // namespace quorvel
