#include "standin/model/Account.h"

#include "base/Saturating.h"
#include "standin/model/JsonFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace standin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedCue, id, level, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoomProgress, room, slot, points, collected)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameRecord, won, lost, winStreak, ballsPocketed, potStreak)

namespace {

/// Level n begins at 23 · (n − 1)² points.
constexpr std::int64_t pointsPerLevelStep = 23;

void forEachField(auto& account, auto visit) {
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
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Field>::max());
    if (!number.is_number_integer())
        return false;
    const auto whole = number.get<std::int64_t>();
    return whole >= std::numeric_limits<Field>::min() && whole <= std::numeric_limits<Field>::max();
}

} // namespace

void to_json(nlohmann::json& json, const Account& account) {
    forEachField(account, [&](const char* key, const auto& value) { json[key] = value; });
}

void from_json(const nlohmann::json& json, Account& account) {
    forEachField(account, [&](const char* key, auto& value) {
        using Field = std::remove_cvref_t<decltype(value)>;
        try {
            // A number beyond the field, or not whole, would be read as another one.
            if constexpr (std::is_integral_v<Field> && !std::is_same_v<Field, bool>)
                if (const auto found = json.find(key);
                    found != json.end() && found->is_number() && !fits<Field>(*found))
                    throw nlohmann::json::type_error::create(
                        302,
                        fmt::format("{} is not a whole number from {} to {}", found->dump(),
                                    std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()),
                        nullptr);
            value = json.value(key, value);
        } catch (const nlohmann::json::exception& error) {
            // So that a hand-edited file says which field is wrong.
            throw nlohmann::json::type_error::create(error.id, fmt::format("/{}: {}", key, jsonReason(error)), nullptr);
        }
    });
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
    return static_cast<int>(std::sqrt(static_cast<double>(points))) + 1;
}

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
    return held - before;
}

int Account::addCards(Id cue, int amount) {
    OwnedCue* owned = findCue(cue);
    if (!owned)
        owned = &cues.emplace_back(OwnedCue{.id = cue, .level = 1, .cards = 0});
    const int before = std::exchange(owned->cards, tindral::addSaturating(owned->cards, amount));
    return owned->cards - before;
}

} // namespace standin
