/*
 * Stops a start on numbers outside their ranges, by throwing an error that names the entry, the
 * file and the reason. The work falls into two stages: requireReadableNumbers walks the raw JSON,
 * where a number still has its written size, and requireAmount and requirePrize judge values that
 * have been read into fields. A check that returns has passed.
 */
#include "standin/model/ContentRanges.h"

#include <cmath>
#include <stdexcept>

namespace standin::reading {

[[noreturn]] void refuse(std::string_view file, std::string_view entry, std::string_view why) {
    throw std::runtime_error(fmt::format("The content is wrong: {} in {} {}", entry, file, why));
}

// For room 7 without rewards the message reads "The content is wrong: room 7 in rooms.json needs a
// reward".
void require(bool condition, std::string_view file, std::string_view kind, Id id, std::string_view need) {
    if (!condition)
        refuse(file, fmt::format("{} {}", kind, id), fmt::format("needs {}", need));
}

// Both limits are allowed values.
void requireAmount(std::string_view file, std::string_view entry, std::int64_t value, const Amount& amount) {
    if (value < amount.low || value > amount.high)
        refuse(file, entry,
               fmt::format("holds {} {}, and may hold {} to {}", value, amount.what, amount.low, amount.high));
}

namespace {

bool named(Keys keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

const Amount* amountNamed(AmountNames names, std::string_view key) {
    const auto found = std::ranges::find(names, key, &std::pair<std::string_view, const Amount*>::first);
    return found == names.end() ? nullptr : found->second;
}

// An unsigned number is compared as one, since a value above the signed range would turn negative
// in a cast. Its low end goes unchecked, which holds as long as callers pass a low of 0 or less. A
// number written as 5.0 is a float to the parser and is refused.
bool isWholeWithin(const json& value, std::int64_t low, std::int64_t high) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    return value.is_number_integer() && value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
}

} // namespace

// Recurses with the key of the nearest enclosing member, and lets strings, booleans and nulls
// pass.
void requireReadableNumbers(std::string_view file, const Part& part, const Numbers& numbers, std::string_view key) {
    const json& value = part.value();
    if (value.is_object()) {
        part.forEachMember([&](const std::string& member, const Part& inner) {
            requireReadableNumbers(file, inner, numbers, member);
        });
    } else if (value.is_array()) {
        // The members of a list are read as the list's key says.
        for (std::size_t index = 0; index < value.size(); ++index)
            requireReadableNumbers(file, part[index], numbers, key);
    } else if (value.is_number()) {
        // Only the fit into 32 bits is tested here, though the message gives the narrower range:
        // 3'000'000'000 gold is refused, while 20'000'000 passes and is left to the checks on the
        // values read.
        if (const Amount* amount = amountNamed(numbers.amounts, key);
            amount && !isWholeWithin(value, INT32_MIN, INT32_MAX))
            refuse(file, part.pointer(),
                   fmt::format("holds {} {}, and may hold {} to {}", value.dump(), amount->what, amount->low,
                               amount->high));
        // Returns before the test for whole numbers, which would refuse 0.5. The comparison is
        // negated so that a NaN fails it too.
        if (named(numbers.fractions, key)) {
            // Within the range of a float, where any real one is.
            if (!(std::abs(value.get<double>()) <= 1e9))
                refuse(file, part.pointer(), fmt::format("holds {}, and may hold -1e9 to 1e9", value.dump()));
            return;
        }
        // Bytes come first, so a key named in both lists is held to the narrower range. Without
        // this 256 would be read into a byte as 0.
        if (named(numbers.bytes, key) ? !isWholeWithin(value, 0, UINT8_MAX)
                                      : !isWholeWithin(value, named(numbers.wide, key) ? INT64_MIN : INT32_MIN,
                                                       named(numbers.wide, key) ? INT64_MAX : INT32_MAX))
            refuse(file, part.pointer(),
                   fmt::format("holds {}, and may hold {}", value.dump(),
                               named(numbers.bytes, key)  ? "a whole number from 0 to 255"
                               : named(numbers.wide, key) ? "a whole number of 64 bits"
                                                          : "a whole number of 32 bits"));
    }
}

// The prize's case is looked up in checkLeague, as that takes the whole content.
void requirePrize(std::string_view file, std::string_view entry, const Prize& prize) {
    requireAmount(file, entry, prize.gold, goldAmount);
    requireAmount(file, entry, prize.gems, gemsAmount);
}

} // namespace standin::reading
