/*
 * Carries each event through two gates, the login and the readiness of the analytics service. The
 * record methods check for the user's or player's record, add the user's id and any profile
 * values, and pass the event to SendFirebaseLogEvent, which delivers it or caches it until the
 * service answers. SetLogin supplies those records and Initialize starts the service check, so
 * both must have run before events with a user id can leave. Tutorial events and welcome popups
 * have their own waiting places ahead of the login gate.
 */
#include "game/analytics/AnalyticsManager.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Instances.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vOUserData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/LaunchOptions.h"
#include "platform/Preferences.h"

#include <chrono>

namespace quorvel {
namespace {

// Power control is measured for a fixed time, and only on new accounts.
constexpr std::string_view START_DATE = "2025-04-23";
constexpr std::string_view START_DATE_KEY = "startDate";
constexpr std::string_view START_DATE_VERSION = "startDateVersion";
// Raising this number makes each installation store START_DATE afresh on its next start.
constexpr int START_DATE_VERSION_VALUE = 1;
constexpr int MAX_DURATION = 60;
constexpr int MAX_PLAYER_AGE = 7;

std::int64_t daysSinceStartDate() {
    // A missing, unreadable or differently versioned date is replaced first, so the value() call
    // below always has a date to return.
    if (Preferences::getInt(START_DATE_VERSION) != START_DATE_VERSION_VALUE ||
        !dateText::parse(Preferences::getString(START_DATE_KEY))) {
        Preferences::setInt(START_DATE_VERSION, START_DATE_VERSION_VALUE);
        Preferences::setString(START_DATE_KEY, START_DATE);
    }
    const std::chrono::milliseconds elapsed(Clock::utcMillis() -
                                            dateText::parse(Preferences::getString(START_DATE_KEY)).value());
    // Part days are cut off, and the sign is dropped: a clock three days before the start date
    // gives 3, the same as three days after.
    return std::abs(std::chrono::duration_cast<std::chrono::days>(elapsed).count());
}

void deliver(const AnalyticsEvent& event) {
    QuorvelLogger::Log("AnalyticsEvents:" + event.name);
    AnalyticsService::logEvent(event);
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    return instanceOf<AnalyticsManager>();
}

// Runs once; later calls return at the exchange. The elapsed days are therefore fixed for the
// whole run, even past midnight.
void AnalyticsManager::Initialize() {
    if (std::exchange(m_didInitialized, true))
        return;
    m_platform = "android";
    m_build = applicationVersion();
    m_elapsed = daysSinceStartDate();
    AnalyticsService::checkReadiness(guarded(this, &AnalyticsManager::serviceAnswered));
}

void AnalyticsManager::serviceAnswered(bool available) {
    if (!available) {
        QuorvelLogger::Log("Could not initialize Firebase: Unavailable");
        return;
    }
    // Set before the flush, so an event recorded from now on is delivered and not put back into
    // the cache.
    m_isFirebaseInitialized = true;
    flushCache();
    QuorvelLogger::Log("Firebase ok for sending analytics! Status:Available");
}

void AnalyticsManager::flushCache() {
    if (m_stackPendingCalls.empty())
        return;
    for (const AnalyticsEvent& event : std::exchange(m_stackPendingCalls, {}))
        deliver(event);
    QuorvelLogger::Log("Firebase flushed all cache!");
}

void AnalyticsManager::SetLogin() {
    // A later login may put new records into the model, and the old ones would go stale.
    const ApplicationModel& model = applicationModel();
    if (model.PlayerData)
        m_playerData = model.PlayerData;
    if (model.UserData)
        m_userData = model.UserData;
    // The user check in the loop matters: without a user, SendWelcomPopup_01 would raise the count
    // again and the loop would never end.
    for (; m_userData && m_pendingWelcomePopups > 0; --m_pendingWelcomePopups)
        SendWelcomPopup_01();
}

void AnalyticsManager::SendFirebaseLogEvent(std::string_view eventName, AnalyticsParameters parameters) {
    AnalyticsEvent event{std::string(eventName), std::move(parameters)};
    if (m_isFirebaseInitialized) {
        deliver(event);
    } else {
        QuorvelLogger::Log("Firebase not yet available. Caching... " + event.name);
        m_stackPendingCalls.push_back(std::move(event));
    }
}

// Both limits are inclusive.
bool AnalyticsManager::isInPowerControlWindow() const {
    return m_elapsed <= MAX_DURATION && PlayerAge <= MAX_PLAYER_AGE;
}

void AnalyticsManager::record(std::string_view eventName, AnalyticsParameters parameters) {
    if (!m_userData)
        return;
    parameters.insert(parameters.begin(), {"user_id", m_userData->UserId});
    SendFirebaseLogEvent(eventName, std::move(parameters));
}

void AnalyticsManager::recordForPlayer(std::string_view eventName, AnalyticsParameters parameters) {
    if (m_playerData)
        record(eventName, std::move(parameters));
}

void AnalyticsManager::recordWithProfile(std::string_view eventName, AnalyticsParameters parameters) {
    if (!m_playerData)
        return;
    // Must follow the player check, because appendProfile reads m_playerData without testing it.
    appendProfile(parameters);
    record(eventName, std::move(parameters));
}

void AnalyticsManager::recordWelcomeStep(std::string_view eventName) {
    if (!m_userData)
        return;
    QuorvelLogger::Log("Analytics: New FTUE:  {}", eventName);
    record(eventName);
}

void AnalyticsManager::SendBasicFTUEFirebase(std::string_view eventName, AnalyticsParameters parameters) {
    // Queued even when a user is present, so that older steps go first: with S1 and S2 waiting, S3
    // after the login sends S1, S2, S3.
    stackUnsentFirebaseCalls.push_back({std::string(eventName), std::move(parameters)});
    if (!m_userData)
        return;
    for (AnalyticsEvent& event : std::exchange(stackUnsentFirebaseCalls, {}))
        record(event.name, std::move(event.parameters));
}

void AnalyticsManager::appendProfile(AnalyticsParameters& parameters) const {
    using namespace AnalyticsEvents::FirebaseProfileAttributes;
    const auto add = [&](std::string_view name, std::int64_t value) {
        parameters.push_back({std::string(name), value});
    };
    // The wallet keeps gold under the currency type Chips.
    add(Gold_Balance, Wallet::getWallet().getBalance(CurrencyType::Chips));
    add(Gem_Balance, Wallet::getWallet().getBalance(CurrencyType::Gems));
    add(Player_Level, m_playerData->Level);
    add(Number_Of_Cues, Inventory::getInventory().getOwnedCues());
}

} // namespace quorvel
