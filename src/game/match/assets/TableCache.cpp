/*
 * Looks up a table's sprites by names built from the family number, such as table_3_cloth_small
 * for family 3, as the loader that getTable() hands to its cache.
 */
#include "game/match/assets/TableCache.h"

#include <fmt/core.h>

namespace quorvel {

AddressableTable TableCache::loadTableResources(int familyID) {
    const auto part = [&](std::string_view name) { return Sprite::find(fmt::format("table_{}_{}", familyID, name)); };
    return {.m_cFloorSprite = part("floor_small"),
            .m_cPocketMiddleSprite = part("pockets_middle"),
            .m_cPocketSideSprite = part("pockets_side"),
            .m_cClothSprite = part("cloth_small"),
            .m_cFrameSprite = part("frame_small"),
            .m_nFamilyID = familyID};
}

} // namespace quorvel
