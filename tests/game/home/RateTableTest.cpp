/*
 * Checks that the rate table's JSON becomes a map from division to flag, and that unusable text
 * gives an empty map.
 */
#include "game/home/services/RateManager.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(RateTable, TakesOnlyEntriesOfADivisionsNumberAndANumber) {
    using Table = std::map<int, bool>;
    // Any number but 0 is true, so 2.5 counts. A repeated key empties the whole table, while a bad
    // key or value costs only its own entry.
    const std::pair<const char*, Table> cases[]{
        {R"({"3": 1, "4": 0, "5": 2.5})", {{3, true}, {4, false}, {5, true}}},
        {R"({"4x": 1, "": 1, "99999999999": 1, "6": true, "7": "1", "8": null})", {}},
        {R"([1, 2])", {}},
        {R"({"3": 1, "3": 0})", {}},
        {"{\"3\": 1", {}},
        {"", {}},
    };
    for (const auto& [text, table] : cases)
        EXPECT_EQ(RateManager::readTable(text), table) << text;
}

} // namespace
} // namespace quorvel
