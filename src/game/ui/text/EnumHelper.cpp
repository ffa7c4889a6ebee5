/*
 * Turns enumeration values into display text, from description lookups for two types and a switch
 * for the third.
 */
#include "game/ui/text/EnumHelper.h"

#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

namespace {

/// The tables answer "None" both for member 0 and for what is no member.
std::string orDigits(std::string_view description, int value) {
    // A value of 7 that the table answers with "None" becomes "7", while 0 stays "None".
    return description == "None" && value != 0 ? std::to_string(value) : std::string(description);
}

} // namespace

std::string EnumHelper::GetEnumDescription(ZLDivision value) {
    return orDigits(QuorvelTools::GetEnumDescription(idOf(value)), idOf(value));
}

std::string EnumHelper::GetEnumDescription(EmojiId value) {
    return orDigits(descriptionOf(value), static_cast<int>(value));
}

std::string EnumHelper::GetEnumDescription(CueUpgradeReward value) {
    switch (value) {
    case CueUpgradeReward::PocketAnyBall:
        return "Type 1 VFX";
    case CueUpgradeReward::PocketEightBall:
        return "Type 2 VFX";
    }
    // Reached when a number cast to the enumeration matches neither case.
    return std::to_string(static_cast<int>(value));
}

} // namespace quorvel
