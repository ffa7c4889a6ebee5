/*
 * Keeps the cue and table pictures in step with one cue ID. preload takes both assets from a
 * Preloader, while updateCueGraphics takes them from the caches; both end in wear, which stores
 * the asset before it hands it to the view.
 */
#include "game/match/controller/MatchSkin.h"

#include "game/match/assets/Preloader.h"
#include "game/match/controls/CueScript.h"
#include "game/match/table/TableView.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

bool MatchSkin::preload(std::int64_t cueID) {
    const Preloader preloader(cueID);
    if (!preloader.succeeded()) {
        QuorvelLogger::LogError("Preloader failed to load cue with ID: {}", cueID);
        return false;
    }
    wear(preloader.getAddressableCue());
    wear(preloader.getAddressableTable());
    return true;
}

void MatchSkin::updateCueGraphics(std::int64_t cueID) {
    const ProductProvider& catalogue = ProductProvider::getProductProvider();
    // Swapped before the comparison below: an unknown ID, say 999, becomes 1 and then matches the
    // default cue already worn, instead of dressing everything again each frame.
    if (!catalogue.getBaseCue(cueID))
        cueID = nDEFAULT_CUE_ID;
    if (m_cAddressableCue && m_cAddressableCue->m_nCueID == cueID)
        return;

    wear(CueCache::getCueCache().getCue(cueID));
    if (const Cue* cue = catalogue.getBaseCue(cueID))
        wear(TableCache::getTableCache().getTable(cue->family));
    else
        QuorvelLogger::LogError("Unable to find cue with ID: {}", cueID);
}

void MatchSkin::wear(AddressableCuePtr cue) {
    m_cAddressableCue = std::move(cue);
    m_scene.cue->updateCueGraphics(m_cAddressableCue->m_cSprite);
}

void MatchSkin::wear(AddressableTablePtr table) {
    m_cAddressableTable = std::move(table);
    m_scene.table->applySkin(*m_cAddressableTable);
}

} // namespace quorvel
