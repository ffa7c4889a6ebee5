#pragma once

#include "base/Instances.h"
#include "engine/assets/Sprite.h"
#include "game/match/assets/AssetCache.h"

namespace quorvel {

/// The pictures of one cue family's table. One that is missing is an empty sprite.
struct AddressableTable {
    Sprite m_cFloorSprite;
    Sprite m_cPocketMiddleSprite;
    Sprite m_cPocketSideSprite;
    Sprite m_cClothSprite;
    Sprite m_cFrameSprite;
    int m_nFamilyID = 0;
};

using AddressableTablePtr = std::shared_ptr<const AddressableTable>;

/// Hands out table skins by cue family.
class TableCache {
public:
    static constexpr std::size_t nCACHE_SIZE = 2;

    static TableCache& getTableCache() { return instanceOf<TableCache>(); }

    /// Never null. Dropping the handle gives the skin back.
    AddressableTablePtr getTable(int familyID) { return m_skins.get(familyID, loadTableResources); }

private:
    static AddressableTable loadTableResources(int familyID);

    AssetCache<int, AddressableTable> m_skins{nCACHE_SIZE};
};

} // namespace quorvel
