/*
 * Checks receiptNames() against a table of payloads for one transaction and one offer with two
 * store IDs. Either ID will do, but the payload must be a complete JSON object with one product
 * and one transaction, both matching.
 */
#include "standin/lounge/Receipt.h"

#include <gtest/gtest.h>

#include <string>

namespace standin {
namespace {

TEST(Receipt, OnlyAnObjectThatNamesTheTransactionAndAProductOfTheOfferOnceEachNamesThem) {
    quorvel::ShopOfferRecord offer;
    offer.playStoreID = "gems_play";
    offer.appStoreID = "gems_app";
    // Well-formed JSON that names the right pair, but nested 100'000 deep: it must be refused
    // without exhausting the stack.
    const std::string deep = R"({"product": "gems_play", "transaction": "T-1", "more": )" + std::string(100'000, '[') +
                             std::string(100'000, ']') + "}";
    const struct {
        std::string payload;
        bool names;
    } table[]{
        {R"({"product": "gems_play", "transaction": "T-1"})", true},
        {R"({"product": "gems_app", "transaction": "T-1"})", true},
        {R"({"product": "other", "transaction": "T-1"})", false},
        {R"({"product": "gems_play", "transaction": "T-2"})", false},
        {R"({"product": "gems_play"})", false},
        {R"(["gems_play", "T-1"])", false},
        {R"({"product": "gems_play", "transaction": "T-1")", false},
        // Which of the two the store meant is unknown, and the one read might be another purchase's.
        {R"({"product": "gems_play", "transaction": "T-2", "transaction": "T-1"})", false},
        {R"({"product": "gems_play", "product": "gems_play", "transaction": "T-1"})", false},
        {deep, false},
    };
    // The payload is cut to 80 characters in the message, as the nested one has over 200'000.
    for (const auto& row : table)
        EXPECT_EQ(receiptNames(row.payload, "T-1", offer), row.names) << row.payload.substr(0, 80);
}

} // namespace
} // namespace standin
