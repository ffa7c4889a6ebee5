#pragma once

#include "base/Instances.h"
#include "engine/assets/Sprite.h"
#include "game/match/assets/AssetCache.h"

namespace quorvel {

/// The picture of one cue; an empty sprite when it is missing.
struct AddressableCue {
    Sprite m_cSprite;
    std::int64_t m_nCueID = 0;
};

using AddressableCuePtr = std::shared_ptr<const AddressableCue>;

/// Hands out cue pictures by cue id.
class CueCache {
public:
    static constexpr std::size_t nCACHE_SIZE = 5;

    static CueCache& getCueCache() { return instanceOf<CueCache>(); }

    /// Never null. Dropping the handle gives the picture back.
    AddressableCuePtr getCue(std::int64_t cueID) { return m_cues.get(cueID, loadCueResources); }

private:
    static AddressableCue loadCueResources(std::int64_t cueID);

    AssetCache<std::int64_t, AddressableCue> m_cues{nCACHE_SIZE};
};

} // namespace quorvel
