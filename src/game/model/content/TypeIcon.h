#pragma once

#include "game/model/tools/EnumNames.h"

namespace quorvel {

/// The kind of a reward; the values are also the slot types of a cue case.
enum class TypeIcon { none = 0, gold = 1, gem = 2, cuecard = 3 };

inline std::string_view nameOf(TypeIcon type) {
    static constexpr std::string_view names[] = {"none", "gold", "gem", "cuecard"};
    return nameAt(names, type);
}

} // namespace quorvel
