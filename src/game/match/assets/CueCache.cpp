/*
 * Finds a cue's sprite by name: id 7 looks for "cue_7".
 */
#include "game/match/assets/CueCache.h"

#include <fmt/core.h>

namespace quorvel {

AddressableCue CueCache::loadCueResources(std::int64_t cueID) {
    return {Sprite::find(fmt::format("cue_{}", cueID)), cueID};
}

} // namespace quorvel
