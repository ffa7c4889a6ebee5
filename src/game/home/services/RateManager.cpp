/*
 * Keeps, per league division, whether the player has answered a review request, and launches the
 * request when the current division has no such mark. Initialize fills the map from the
 * preferences or with defaults, and ShowRateUs reads it. The review's outcome comes back through
 * OnSuccessRate or OnFailRate, which rewrite all tracked divisions at once and save them.
 */
#include "game/home/services/RateManager.h"

#include "base/Instances.h"
#include "base/Json.h"
#include "files/JsonText.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace quorvel {

namespace {

constexpr std::string_view RATE_US = "RateUs";
constexpr std::string_view RATE_DATA = "RateUsData";
constexpr int VERSION_VALUE = 5;

} // namespace

RateManager& RateManager::Instance() {
    return instanceOf<RateManager>();
}

void RateManager::Initialize() {
    if (std::exchange(m_isInitialized, true))
        return;
    m_currentDivisionId = LeagueDataManager::Instance().GetDivisionId();

    // A first run and a stored version other than VERSION_VALUE both start from default data; the
    // log tells them apart.
    if (Preferences::getInt(RATE_US) != VERSION_VALUE) {
        QuorvelLogger::Log(Preferences::hasKey(RATE_US) ? "RateManager: Switched versions: Data created."
                                                        : "RateManager: Data created.");
        Preferences::setInt(RATE_US, VERSION_VALUE);
        GenerateDefaultData();
        return;
    }
    load();
    if (m_rateUsConditions.empty())
        GenerateDefaultData();
    QuorvelLogger::Log("RateManager: Data queried. Count:{}", m_rateUsConditions.size());
}

Task RateManager::ShowRateUs() {
    const int division = LeagueDataManager::Instance().GetDivisionId();
    // The new division is stored even when the call gives up. If 3 was remembered and the player
    // is now in 4, this call ends here, and the next one in 4 goes on.
    if (std::exchange(m_currentDivisionId, division) != division) {
        QuorvelLogger::Log("RateManager: Change in divisionIDs: no rate yet.");
        co_return;
    }
    co_await endOfFrame();
    if (m_rateUsConditions[m_currentDivisionId]) {
        QuorvelLogger::Log("RateManager: Rate already displayed and used.");
        co_return;
    }
    QuorvelLogger::Log("RateManager: Should show DeviceOS Rating.");
    if (const auto popups = PopupManager::GetInstance()) {
        popups->startRoutine(
            popups->LaunchReview(guarded(this, &RateManager::OnSuccessRate), guarded(this, &RateManager::OnFailRate)));
    }
}

void RateManager::markTrackedDivisions(bool asked) {
    for (int division = idOf(ZLDivision::Iron); division <= idOf(ZLDivision::MasterI); ++division)
        m_rateUsConditions[division] = asked;
    Save();
}

// Text that is not a JSON object adds nothing, and Initialize then fills the empty map with
// defaults.
void RateManager::load() {
    const Json table = tindral::files::parseJsonOrDiscarded<Json>(Preferences::getString(RATE_DATA));
    if (!table.is_object())
        return;
    for (const auto& [key, asked] : table.items()) {
        int division = 0;
        if (asked.is_number() && std::from_chars(key.data(), key.data() + key.size(), division).ec == std::errc{})
            m_rateUsConditions[division] = asked != 0;
    }
}

void RateManager::Save() const {
    Json table = Json::object();
    // Written as the numbers 1 and 0 because load skips values that are not numbers, JSON booleans
    // included.
    for (const auto& [division, asked] : m_rateUsConditions)
        table[std::to_string(division)] = asked ? 1 : 0;
    Preferences::setString(RATE_DATA, table.dump());
}

} // namespace quorvel
