#include "game/leagues/model/DivisionMovementHelper.h"

#include "base/Log.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace quorvel {
namespace {

using Entry = DivisionMovementHelper::Entry;
using Change = DivisionMovementHelper::Change;

constexpr std::string_view KEY_DATA = "movementDivisionHistory";
constexpr std::string_view testKey = "movementDivisionHistory_test3";

int daysBetween(const Entry& a, const Entry& b) {
    const auto day = [](const Entry& entry) {
        return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(entry.dateCreated)).count();
    };
    return static_cast<int>(std::abs(day(a) - day(b)));
}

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
    change.promoted = movementType == PromotionType::Promotion;
    change.demoted = movementType == PromotionType::Demotion;
    change.stagnant = movementType == PromotionType::Stagnant;
    change.showNewNotification = change.promoted || change.demoted || change.stagnant;
}

} // namespace

void DivisionMovementHelper::Initialize() {
    keyUsed = isTest ? testKey : KEY_DATA;
    if (Preferences::hasKey(keyUsed))
        LoadFromPreferences();
    else
        Preferences::setString(keyUsed, m_savedData);
}

void DivisionMovementHelper::LoadFromPreferences() {
    m_savedData = Preferences::getString(keyUsed);
    m_divisionHistory.clear();
    if (m_savedData.empty())
        return;
    try {
        m_divisionHistory = readHistory(m_savedData);
    } catch (const std::exception& error) {
        Log::warning(fmt::format("Error deserializing data: {}", error.what()));
    }
}

void DivisionMovementHelper::SaveToPreferences() {
    m_savedData = writeHistory(m_divisionHistory);
    Preferences::setString(keyUsed, m_savedData);
}

void DivisionMovementHelper::AddHistory(int divisionId, std::int64_t dateCreated, int leagueCycle, int gold, int gems,
                                        std::int64_t cueCaseID, PromotionType movementType, bool inGameMode,
                                        bool shouldInvoke) {
    const Entry entry{dateCreated, divisionId, gold, gems, cueCaseID, leagueCycle};
    Change change = judgeNewEntry(entry, movementType, inGameMode);
    change.promotionType = movementType;

    m_divisionHistory.push_back(entry);
    SaveToPreferences();
    if (shouldInvoke)
        DataMovement(change);
}

Change DivisionMovementHelper::judgeNewEntry(const Entry& entry, PromotionType movementType, bool inGameMode) const {
    if (m_divisionHistory.empty()) {
        QuorvelLogger::Log("NO MOVEMENT TO COMPARE TO: historyCount:1");
        Change first{.currentUnit = entry};
        AssignStatesToChangeData(first, movementType);
        return first;
    }

    Change change = compare(m_divisionHistory.back(), entry);
    change.daysElapsed = daysBetween(m_divisionHistory.back(), entry);
    if (change.stagnant && !inGameMode)
        AssignStatesToChangeData(change, movementType);

    if (change.promoted && entry.divisionId > idOf(ZLDivision::MasterI)) {
        change.succeedingPromotion = hasBeenIn(entry.divisionId);
        change.firstTimePromoted = !change.succeedingPromotion;
        change.showNewNotification = change.cycleChanged;
    }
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

std::optional<Entry> DivisionMovementHelper::GetLatestHistory() const {
    return m_divisionHistory.empty() ? std::nullopt : std::optional(m_divisionHistory.back());
}

} // namespace quorvel
