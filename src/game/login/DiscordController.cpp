#include "game/login/DiscordController.h"

#include "base/Instances.h"
#include "base/Strings.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "platform/LaunchOptions.h"

namespace quorvel {

DiscordController::DiscordController() {
    MessagePropegator2::ValidateDiscordTournamentSuccess.add(
        this, [this](const std::string& token, std::int64_t) { validateDiscordTournamentSuccess(token); });
    MessagePropegator2::ValidateDiscordTournamentFailed.add(this, [] { QuorvelLogger::Log("validate failed"); });
    if (const std::string& link = launchOptions().deepLink; !link.empty())
        onDeepLinkActivated(link);
}

DiscordController& DiscordController::getDiscordController() {
    return instanceOf<DiscordController>();
}

void DiscordController::onDeepLinkActivated(std::string_view a_cURL) {
    QuorvelLogger::Log("DeepLinkActivated!!! ");
    const auto pieces = strings::split(a_cURL, '?');
    if (pieces.size() < 2)
        return;
    for (const std::string& item : strings::split(pieces[1], '&'))
        readItem(item);
}

void DiscordController::readItem(std::string_view item) {
    // An item without a value would only wipe out what an earlier link gave.
    const auto pieces = strings::split(item, '=');
    if (pieces.size() < 2 || pieces[1].empty())
        return;
    const std::string& value = pieces[1];
    if (item.starts_with("uid"))
        m_cDiscordUniqueID = value;
    else if (item.starts_with("tid"))
        m_nTournamentID = strings::parse<std::int64_t>(value).value_or(m_nTournamentID);
    else if (item.starts_with("duid"))
        m_nDiscordUserID = strings::parse<std::int64_t>(value).value_or(m_nDiscordUserID);
    else if (item.starts_with("dn"))
        m_cDiscordUserName = value;
}

void DiscordController::enableDiscordGame() const {
    QuorvelLogger::Log("enabling discord game");
    GameEnvironment::getLoungeCommunicator()->setDiscordData(m_nTournamentID, m_nDiscordUserID, m_cDiscordUserName,
                                                             m_cDiscordUniqueID);
}

void DiscordController::validate(const std::string& a_cDiscordUniqueID, std::int64_t a_nTournamentID,
                                 std::int64_t a_nDiscordUserID, std::string a_cDiscordUserName) {
    m_nTournamentID = a_nTournamentID;
    m_nDiscordUserID = a_nDiscordUserID;
    m_cDiscordUserName = std::move(a_cDiscordUserName);
    GameEnvironment::getLoungeCommunicator()->validateDiscordTournament(a_cDiscordUniqueID);
}

void DiscordController::validateDiscordTournamentSuccess(const std::string& token) {
    QuorvelLogger::Log("validate ok");
    m_cDiscordUniqueID = token;
}

} // namespace quorvel
