/*
 * Posts a match's start and its end as forms to the session service. The id that the start reply
 * carries is kept in m_cSessionId and becomes part of the end's address, so the start has to be
 * answered before the end is posted.
 */
#include "game/login/SessionManager.h"

#include "base/Instances.h"
#include "base/Strings.h"
#include "files/JsonText.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/Http.h"
#include "platform/LaunchOptions.h"

#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

// The path is appended as it is, so a configured endpoint needs its trailing slash. A missing or
// non-string entry gives the default.
std::string sessionUrl() {
    const Json& config = launchOptions().config();
    const auto endpoint = config.find("sessionEndpoint");
    const bool isSet = endpoint != config.end() && endpoint->is_string();
    return (isSet ? endpoint->get<std::string>() : "https://sessions.tindral.invalid/") + "api/game/session";
}

// Keeps the low 32 bits as a signed number: 4294967297 is sent as "1".
std::string field(std::int64_t value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

} // namespace

SessionManager& SessionManager::getSessionManager() {
    return instanceOf<SessionManager>();
}

Task SessionManager::postSessionStart(std::int64_t a_nPlayerOneID, std::int64_t a_nPlayerTwoID, std::int64_t a_nRoomID,
                                      std::int64_t a_nWagerID, int a_nWagerAmount) {
    const HttpForm form{{"playerOne", field(a_nPlayerOneID)},
                        {"playerTwo", field(a_nPlayerTwoID)},
                        {"roomId", field(a_nRoomID)},
                        {"wagerId", field(a_nWagerID)},
                        {"wagerAmount", field(a_nWagerAmount)}};
    // Cleared before the wait, so that a failed start does not leave the previous match's id
    // behind.
    m_cSessionId.clear();
    const HttpResponse response = co_await Http::postForm(sessionUrl(), form);
    const Json reply = tindral::files::parseJsonOrDiscarded<Json>(response.body);
    // contains() is false for anything but an object, so an unreadable body also ends here.
    if (!response.ok() || !reply.contains("data")) {
        QuorvelLogger::LogError(response.ok() ? "The session reply has no data" : response.error);
        co_return;
    }
    const Json& id = reply.at("data");
    // dump() would put quotes around a string, so it serves only other values: the number 42
    // becomes "42".
    m_cSessionId = id.is_string() ? id.get<std::string>() : id.dump();
    QuorvelLogger::Log("   ->{}<-", m_cSessionId);
}

Task SessionManager::postSessionEnd(std::int64_t a_nWinnerID) {
    const HttpForm form{{"winner", field(a_nWinnerID)}};
    // Encoding keeps an id with a slash in it within one path segment.
    const std::string url = sessionUrl() + "/" + strings::percentEncode(m_cSessionId) + "/finish";
    const HttpResponse response = co_await Http::postForm(url, form);
    if (response.ok())
        QuorvelLogger::Log("The session has ended: status {}", response.status);
    else
        QuorvelLogger::LogError(response.error);
}

} // namespace quorvel
