/*
 * Checks that an account's wealth can be explained by the changes booked for it. Changes come in
 * through book, which sums them per cause; expected adds those sums to the opening holdings, and
 * audit compares the result with what holdingsOf counts in the account at that moment. A change
 * made to an account without a call of book therefore shows up as a difference at the next audit.
 */
#include "standin/model/Books.h"

#include "base/Saturating.h"
#include "standin/model/Account.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace standin {

void to_json(nlohmann::json& json, const Holdings& holdings) {
    json = {{"gold", holdings.gold}, {"gems", holdings.gems}, {"cases", holdings.cases}, {"cards", holdings.cards}};
}

// A missing member counts as 0, while one of the wrong type still throws.
void from_json(const nlohmann::json& json, Holdings& holdings) {
    holdings = {.gold = json.value("gold", std::int64_t{0}),
                .gems = json.value("gems", std::int64_t{0}),
                .cases = json.value("cases", std::int64_t{0}),
                .cards = json.value("cards", std::int64_t{0})};
}

void to_json(nlohmann::json& json, const Books& books) {
    json = {{"opening", books.opening}, {"causes", books.causes}};
}

void from_json(const nlohmann::json& json, Books& books) {
    books.opening = json.value("opening", Holdings{});
    books.causes = json.value("causes", std::map<std::string, Holdings>{});
}

// Changes may be negative, and plain + on signed numbers would be undefined on overflow.
Holdings& Holdings::operator+=(const Holdings& other) {
    using tindral::addSaturating;
    gold = addSaturating(gold, other.gold);
    gems = addSaturating(gems, other.gems);
    cases = addSaturating(cases, other.cases);
    cards = addSaturating(cards, other.cards);
    return *this;
}

// Cases count by list entry and cards by the sum over the cues: two cues with 3 and 5 cards give
// 8. The sum starts as a 64-bit zero because accumulate adds in the type of its start value.
Holdings holdingsOf(const Account& account) {
    return {.gold = account.gold,
            .gems = account.gems,
            .cases = std::ssize(account.cases),
            .cards = std::accumulate(account.cues.begin(), account.cues.end(), std::int64_t{0},
                                     [](std::int64_t sum, const OwnedCue& cue) { return sum + cue.cards; })};
}

// A change of nothing leaves no entry behind. A new cause starts from zero holdings, so +100 and
// then -30 gold under one cause are kept as a single 70.
void Books::book(const std::string& cause, const Holdings& change) {
    if (change != Holdings{})
        causes[cause] += change;
}

Holdings Books::expected() const {
    Holdings sum = opening;
    for (const auto& [cause, change] : causes)
        sum += change;
    return sum;
}

// All four amounts must match exactly, so a surplus is reported just as a shortage is.
std::optional<std::string> Books::audit(const Account& account) const {
    const Holdings books = expected();
    const Holdings held = holdingsOf(account);
    if (books == held)
        return std::nullopt;
    return fmt::format("{} holds {} gold, {} gems, {} cases and {} cards, and its books say {}, {}, {} and {}",
                       account.name, held.gold, held.gems, held.cases, held.cards, books.gold, books.gems, books.cases,
                       books.cards);
}

} // namespace standin
