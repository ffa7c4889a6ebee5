/*
 * Converts accounts to and from JSON and does the arithmetic on their balances, levels and cards.
 * Each record type has one forEachField that pairs keys with fields, and readValue and writeValue
 * both walk it, so the two directions cannot drift apart. They call themselves for records and
 * lists of records, and leave other values to the JSON library. After reading, from_json fills in
 * what older accounts lack.
 */
#include "standin/model/Account.h"

#include "base/Saturating.h"
#include "standin/model/JsonFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace standin {

namespace {

/// Level n begins at 23 · (n − 1)² points.
constexpr std::int64_t pointsPerLevelStep = 23;

// A field that is not listed here is neither saved nor loaded, and under a changed key the values
// already saved are no longer found. The account is const when writing and not when reading, hence
// the type test that ignores const.
void forEachField(auto& account, auto visit) requires
    std::same_as<std::remove_const_t<std::remove_reference_t<decltype(account)>>, Account> {
    visit("id", account.id);
    visit("tokenHash", account.tokenHash);
    visit("name", account.name);
    visit("nameChanges", account.nameChanges);
    visit("avatar", account.avatar);
    visit("created", account.created);
    visit("lastLogin", account.lastLogin);
    visit("lastPlayed", account.lastPlayed);
    visit("tutorialDone", account.tutorialDone);
    visit("tutorialRewarded", account.tutorialRewarded);
    visit("gold", account.gold);
    visit("gems", account.gems);
    visit("goldWon", account.goldWon);
    visit("goldSpentOnCues", account.goldSpentOnCues);
    visit("rewardedLevel", account.rewardedLevel);
    visit("stake", account.stake);
    visit("botGameRoom", account.botGameRoom);
    visit("botGameWager", account.botGameWager);
    visit("division", account.division);
    visit("highestDivision", account.highestDivision);
    visit("cycle", account.cycle);
    visit("cycleScore", account.cycleScore);
    visit("cues", account.cues);
    visit("cases", account.cases);
    visit("nextFreeCase", account.nextFreeCase);
    visit("rooms", account.rooms);
    visit("dailyNext", account.dailyNext);
    visit("dailyClaimed", account.dailyClaimed);
    visit("eightBall", account.eightBall);
    visit("nineBall", account.nineBall);
    visit("arcadeBest", account.arcadeBest);
    visit("storeTransactions", account.storeTransactions);
    visit("books", account.books);
}

template <class Field>
bool fits(const nlohmann::json& number) {
    // Compared as unsigned, since a number above the signed 64-bit range would turn negative if it
    // were read as signed: 18446744073709551615 would become -1.
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Field>::max());
    // A number with a fraction part is refused even if it is zero, as in 5.0.
    if (!number.is_number_integer())
        return false;
    const auto whole = number.get<std::int64_t>();
    return whole >= std::numeric_limits<Field>::min() && whole <= std::numeric_limits<Field>::max();
}

/// The fields of the records that an account holds in its lists and under its own keys.
void forEachField(auto& cue, auto visit) requires
    std::same_as<std::remove_const_t<std::remove_reference_t<decltype(cue)>>, OwnedCue> {
    visit("id", cue.id);
    visit("level", cue.level);
    visit("cards", cue.cards);
}

void forEachField(auto& progress, auto visit) requires
    std::same_as<std::remove_const_t<std::remove_reference_t<decltype(progress)>>, RoomProgress> {
    visit("room", progress.room);
    visit("slot", progress.slot);
    visit("points", progress.points);
    visit("collected", progress.collected);
}

void forEachField(auto& record, auto visit) requires
    std::same_as<std::remove_const_t<std::remove_reference_t<decltype(record)>>, GameRecord> {
    visit("won", record.won);
    visit("lost", record.lost);
    visit("winStreak", record.winStreak);
    visit("ballsPocketed", record.ballsPocketed);
    visit("potStreak", record.potStreak);
}

// Holds for a type that has a forEachField of its own. Books has none here, so it goes through its
// own JSON conversion.
template <class T>
concept Record = requires(T& record) {
    forEachField(record, [](const char*, auto&) {});
};

// Picks out vectors of records; a vector of ids or strings is left to the library.
template <class T>
struct IsRecordList : std::false_type {};
template <Record T>
struct IsRecordList<std::vector<T>> : std::true_type {};

/// The same error, under the key or the index where it was found: "/cues/0/level: ...".
[[noreturn]] void rethrowWithin(const nlohmann::json::exception& error, std::string_view step) {
    const std::string_view reason = jsonReason(error);
    // The path grows from the inside out as the error passes each level: "/level: reason", then
    // "/0/level: reason", then "/cues/0/level: reason". The colon is added just once, while the
    // reason does not yet start with a slash.
    throw nlohmann::json::type_error::create(
        error.id, fmt::format("/{}{}{}", step, reason.starts_with('/') ? "" : ": ", reason), nullptr);
}

/// A number beyond its field, or not whole, would be read as another one, at any depth of the account.
template <class Field>
void readValue(const nlohmann::json& json, Field& value) {
    if constexpr (Record<Field>) {
        if (!json.is_object())
            throw nlohmann::json::type_error::create(
                302, fmt::format("type must be object, but is {}", json.type_name()), nullptr);
        forEachField(value, [&](const char* key, auto& field) {
            // A missing key leaves the field as it was, which for a new account is its default,
            // and unknown keys are ignored. This lets older files load after a field is added.
            if (const auto found = json.find(key); found != json.end()) {
                try {
                    readValue(*found, field);
                } catch (const nlohmann::json::exception& error) {
                    rethrowWithin(error, key);
                }
            }
        });
    } else if constexpr (IsRecordList<Field>::value) {
        if (!json.is_array())
            throw nlohmann::json::type_error::create(
                302, fmt::format("type must be array, but is {}", json.type_name()), nullptr);
        // Filled on the side and moved in at the end, so a bad entry leaves the old list in place.
        // Entries start from their defaults and are not merged with old ones.
        Field read(json.size());
        for (std::size_t index = 0; index < json.size(); ++index) {
            try {
                readValue(json[index], read[index]);
            } catch (const nlohmann::json::exception& error) {
                rethrowWithin(error, std::to_string(index));
            }
        }
        value = std::move(read);
    } else {
        // For a 32-bit field, 3000000000 is refused here because the library would convert it
        // without an error. Values that are not numbers go on to get, where a string raises the
        // library's own type error.
        if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>)
            if (json.is_number() && !fits<Field>(json))
                throw nlohmann::json::type_error::create(302,
                                                         fmt::format("{} is not a whole number from {} to {}",
                                                                     json.dump(), std::numeric_limits<Field>::min(),
                                                                     std::numeric_limits<Field>::max()),
                                                         nullptr);
        value = json.get<Field>();
    }
}

void writeValue(nlohmann::json& json, const auto& value) {
    using Field = std::remove_cvref_t<decltype(value)>;
    if constexpr (Record<Field>) {
        json = nlohmann::json::object();
        forEachField(value, [&](const char* key, const auto& field) { writeValue(json[key], field); });
    } else if constexpr (IsRecordList<Field>::value) {
        // Set even for an empty list, which would otherwise stay null and be refused by readValue
        // as not being an array.
        json = nlohmann::json::array();
        for (const auto& entry : value)
            writeValue(json.emplace_back(), entry);
    } else {
        json = value;
    }
}

} // namespace

void to_json(nlohmann::json& json, const Account& account) {
    writeValue(json, account);
}

void from_json(const nlohmann::json& json, Account& account) {
    // Has to come first: the opening of the books and the starting level below are worked out from
    // the fields it reads.
    readValue(json, account);
    // An account kept before there were books opens them with what it holds.
    if (!json.contains("books"))
        account.books.opening = holdingsOf(account);
    // A preset, or an account kept from before level rewards, has been paid for the levels it starts at.
    if (!json.contains("rewardedLevel"))
        account.rewardedLevel = account.level();
}

int Account::level() const {
    // The profile carries the gold spent as a 32-bit number.
    const std::int64_t points = std::clamp<std::int64_t>(goldSpentOnCues, 0, INT32_MAX) / pointsPerLevelStep;
    // Inverts the level formula: 207 gold gives 207 / 23 = 9 points, whose root is 3, so level 4,
    // while 206 gives 8 points and level 3. Nothing spent is level 1, and the cap above keeps the
    // level at 9663 or less.
    return static_cast<int>(std::sqrt(static_cast<double>(points))) + 1;
}

// The pointer leads into the vector, so it must not be kept across anything that adds a cue.
OwnedCue* Account::findCue(Id cue) {
    const auto found = std::ranges::find(cues, cue, &OwnedCue::id);
    return found == cues.end() ? nullptr : &*found;
}

int Account::cueLevel(Id cue) const {
    const auto found = std::ranges::find(cues, cue, &OwnedCue::id);
    return found == cues.end() ? 1 : found->level;
}

std::int64_t Account::add(Currency currency, std::int64_t change) {
    std::int64_t& held = balance(currency);
    const std::int64_t before = std::exchange(held, tindral::addSaturating(held, change));
    // The real change, which can be smaller than the one asked for: if 10 more fit and 25 are
    // added, this returns 10. A debit comes back as a negative number.
    return held - before;
}

// A cue that is not owned yet is added at level 1 with no cards and then credited like any other,
// so its first card counts too. Even an amount of 0 adds the cue.
int Account::addCards(Id cue, int amount) {
    OwnedCue* owned = findCue(cue);
    if (!owned)
        owned = &cues.emplace_back(OwnedCue{.id = cue, .level = 1, .cards = 0});
    const int before = std::exchange(owned->cards, tindral::addSaturating(owned->cards, amount));
    return owned->cards - before;
}

} // namespace standin
