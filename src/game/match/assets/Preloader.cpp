/*
 * Looks the cue up in the inventory first, because the cue's family decides which table is fetched
 * from the table cache.
 */
#include "game/match/assets/Preloader.h"

#include "game/model/cues/Inventory.h"

namespace quorvel {

Preloader::Preloader(std::int64_t cueID) : m_nCueID(cueID) {
    const InventoryCuePtr cue = Inventory::getInventory().getCue(cueID);
    if (!cue)
        return;
    m_nFamily = cue->getFamily();
    m_cAddressableCue = CueCache::getCueCache().getCue(cueID);
    m_cAddressableTable = TableCache::getTableCache().getTable(m_nFamily);
}

} // namespace quorvel
