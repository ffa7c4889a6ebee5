/*
 * Keeps the division history in memory and mirrors it as JSON text in the preferences, rewriting
 * the whole list at each save. A new entry is compared with the last one, appended, saved, and
 * then announced through DataMovement if the caller wants that. EvaluateMovement makes a similar
 * comparison for a division that is not recorded. Both rely on the newest entry being at the back,
 * and Initialize has to run first because it chooses the key that loading and saving use.
 */
#include "game/leagues/model/DivisionMovementHelper.h"

#include "base/DateText.h"
#include "base/Json.h"
#include "base/Log.h"
#include "files/JsonText.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/Preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace quorvel {
namespace {

using Entry = DivisionMovementHelper::Entry;
using Change = DivisionMovementHelper::Change;

constexpr std::string_view KEY_DATA = "movementDivisionHistory";
constexpr std::string_view testKey = "movementDivisionHistory_test3";

// DivisionHistoryText.cpp has the same writer and reader for writeHistory and readHistory, so a
// change of the format has to be made in both places.
Json toJson(const Entry& entry) {
    return {{"dateCreated", dateText::utc(entry.dateCreated)},
            {"divisionId", entry.divisionId},
            {"gold", entry.gold},
            {"gem", entry.gem},
            {"lootcaseId", entry.lootcaseId},
            {"leagueCycle", entry.leagueCycle},
            {"promotionType", entry.promotionType}};
}

// A member that is missing is 0; one of the wrong kind, or too large for its field, throws.
Entry fromJson(const Json& object) {
    const auto number = [&]<typename T>(const char* name, T /*kind*/) {
        const Json value = object.value(name, Json(0));
        if (!value.is_number_integer())
            throw std::invalid_argument(fmt::format("{} is not an integer", name));
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::uint64_t{std::numeric_limits<T>::max()}
                                       : !std::in_range<T>(value.get<std::int64_t>()))
            throw std::invalid_argument(fmt::format("{} is out of range", name));
        return value.get<T>();
    };
    const auto integer = [&](const char* name) { return number(name, int{}); };
    const auto date = dateText::parse(object.value("dateCreated", dateText::utc(0)));
    if (!date)
        throw std::invalid_argument("dateCreated is not a date");
    return {*date,
            integer("divisionId"),
            integer("gold"),
            integer("gem"),
            number("lootcaseId", std::int64_t{}),
            integer("leagueCycle"),
            static_cast<PromotionType>(integer("promotionType"))};
}

// Both times are cut down to whole UTC days before subtracting, so this counts midnights passed
// and not spans of 24 hours. Times of 86,399,000 and 86,401,000 ms are two seconds apart but fall
// on days 0 and 1, which gives 1.
int daysBetween(const Entry& a, const Entry& b) {
    const auto day = [](const Entry& entry) {
        return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(entry.dateCreated)).count();
    };
    return static_cast<int>(std::abs(day(a) - day(b)));
}

// A higher division id counts as a promotion, so 5 to 6 is one and 6 to 5 a demotion. The
// notification flag and the elapsed days keep their defaults for the caller to fill in.
Change compare(const Entry& previous, const Entry& current) {
    return {.promoted = current.divisionId > previous.divisionId,
            .demoted = current.divisionId < previous.divisionId,
            .stagnant = current.divisionId == previous.divisionId,
            .cycleChanged = current.leagueCycle != previous.leagueCycle,
            .previousUnit = previous,
            .currentUnit = current};
}

// For when the divisions say nothing, and the caller's word counts.
void AssignStatesToChangeData(Change& change, PromotionType movementType) {
    // All three flags are overwritten, so that what compare found cannot remain set beside the
    // caller's word. PromotionType::None clears them, and the notification with them.
    change.promoted = movementType == PromotionType::Promotion;
    change.demoted = movementType == PromotionType::Demotion;
    change.stagnant = movementType == PromotionType::Stagnant;
    change.showNewNotification = change.promoted || change.demoted || change.stagnant;
}

} // namespace

void DivisionMovementHelper::Initialize() {
    // The key is picked here and not in RunAsTest, so switching to the test key has no effect on a
    // helper until this runs again.
    keyUsed = isTest ? testKey : KEY_DATA;
    if (Preferences::hasKey(keyUsed))
        LoadFromPreferences();
    else
        Preferences::setString(keyUsed, m_savedData);
}

void DivisionMovementHelper::LoadFromPreferences() {
    m_savedData = Preferences::getString(keyUsed);
    m_divisionHistory.clear();
    // An empty text is not valid JSON; leaving here keeps a history that was never written from
    // being logged as damaged.
    if (m_savedData.empty())
        return;
    try {
        for (const Json& object : tindral::files::parseJson<Json>(m_savedData).get<std::vector<Json>>())
            m_divisionHistory.push_back(fromJson(object));
    } catch (const std::exception& error) {
        Log::warning(fmt::format("Error deserializing data: {}", error.what()));
        // Entries read before the bad one are dropped as well, so that later judgements don't rest
        // on a history with its end cut off. The stored text stays as it is until the next save.
        m_divisionHistory.clear();
    }
}

void DivisionMovementHelper::SaveToPreferences() {
    Json entries = Json::array();
    std::ranges::transform(m_divisionHistory, std::back_inserter(entries), toJson);
    m_savedData = entries.dump();
    Preferences::setString(keyUsed, m_savedData);
}

void DivisionMovementHelper::AddHistory(int divisionId, std::int64_t dateCreated, int leagueCycle, int gold, int gems,
                                        std::int64_t cueCaseID, PromotionType movementType, bool inGameMode,
                                        bool shouldInvoke) {
    const Entry entry{dateCreated, divisionId, gold, gems, cueCaseID, leagueCycle};
    // Judging must come before the append: afterwards back() would be the new entry itself, and
    // hasBeenIn would find every division already visited.
    Change change = judgeNewEntry(entry, movementType, inGameMode);
    change.promotionType = movementType;

    m_divisionHistory.push_back(entry);
    // Saved before the event is raised, so a listener that reads the history or its raw text finds
    // the new entry in it.
    SaveToPreferences();
    if (shouldInvoke)
        DataMovement(change);
}

Change DivisionMovementHelper::judgeNewEntry(const Entry& entry, PromotionType movementType, bool inGameMode) const {
    // With no predecessor, previousUnit stays empty and the caller's movementType alone sets the
    // flags.
    if (m_divisionHistory.empty()) {
        QuorvelLogger::Log("NO MOVEMENT TO COMPARE TO: historyCount:1");
        Change first{.currentUnit = entry};
        AssignStatesToChangeData(first, movementType);
        return first;
    }

    Change change = compare(m_divisionHistory.back(), entry);
    change.daysElapsed = daysBetween(m_divisionHistory.back(), entry);
    // An unchanged division recorded outside a match with PromotionType::Promotion therefore
    // counts as promoted from here on, and the checks below see it that way. In a match it stays
    // stagnant.
    if (change.stagnant && !inGameMode)
        AssignStatesToChangeData(change, movementType);

    if (change.promoted && entry.divisionId > idOf(ZLDivision::MasterI)) {
        change.succeedingPromotion = hasBeenIn(entry.divisionId);
        change.firstTimePromoted = !change.succeedingPromotion;
        change.showNewNotification = change.cycleChanged;
    }
    // Staying put is news once a new cycle begins, even in a match: the same division in cycles 4
    // and 5 notifies, but twice in cycle 4 during a match does not.
    if (change.stagnant && change.cycleChanged)
        change.showNewNotification = true;
    return change;
}

std::optional<Change> DivisionMovementHelper::EvaluateMovement(int divisionId, int leagueCycle) const {
    if (m_divisionHistory.empty()) {
        QuorvelLogger::Log(
            fmt::format("EvaluateMovement: check: m_divisionHistory: no history: divisionId:{}", divisionId));
        return std::nullopt;
    }

    // The entry made up here holds just the division and the cycle, so the date and rewards in
    // currentUnit are 0 and mean nothing to a caller.
    Change change = compare(m_divisionHistory.back(), {.divisionId = divisionId, .leagueCycle = leagueCycle});
    // Unlike a recorded promotion, this counts Master I among the top divisions.
    if (change.promoted && divisionId >= idOf(ZLDivision::MasterI)) {
        change.succeedingPromotion = hasBeenIn(divisionId);
        change.firstTimePromoted = !change.succeedingPromotion;
        change.showNewNotification = change.firstTimePromoted || change.cycleChanged;
    }
    return change;
}

bool DivisionMovementHelper::hasBeenIn(int divisionId) const {
    return std::ranges::find(m_divisionHistory, divisionId, &Entry::divisionId) != m_divisionHistory.end();
}

// Returns a copy, which stays valid when a later AddHistory makes the vector reallocate.
std::optional<Entry> DivisionMovementHelper::GetLatestHistory() const {
    return m_divisionHistory.empty() ? std::nullopt : std::optional(m_divisionHistory.back());
}

} // namespace quorvel
