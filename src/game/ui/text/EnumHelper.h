#pragma once

#include "game/model/chat/EmojiId.h"
#include "game/model/leagues/ZLDivision.h"

#include <string>

namespace quorvel {

/// The display texts of enumeration values; a number that names no member is shown in digits.
namespace EnumHelper {

std::string GetEnumDescription(ZLDivision value);
std::string GetEnumDescription(EmojiId value);
std::string GetEnumDescription(CueUpgradeReward value);

/// The member's name, for an enumeration that has a `nameOf` and no descriptions.
template <class Enum>
std::string GetEnumDescription(Enum value) {
    const std::string_view name = nameOf(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

} // namespace EnumHelper

} // namespace quorvel
