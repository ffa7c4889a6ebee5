/*
 * Picks a card tint from a fixed table indexed by rarity.
 */
#include "game/model/cues/Cue.h"

#include <iterator>

namespace quorvel {

int Cue::getColor(int type, CueCategory category) {
    struct Tint {
        int primary;
        int secondary;
    };
    static constexpr Tint tints[] = {
        {0xFFFFFF, 0x909090}, {0xFFFF00, 0x909000}, {0xFF0000, 0x900000}, {0xFF00FF, 0x900090}, {0x00FFFF, 0x009090},
    };
    // Rarity 1 is row 0; rarity 0 wraps to a huge unsigned index, which the range check also
    // rejects.
    const auto index = static_cast<std::size_t>(category) - 1;
    if (index >= std::size(tints))
        return 0;
    return type == 0 ? tints[index].primary : tints[index].secondary;
}

} // namespace quorvel
