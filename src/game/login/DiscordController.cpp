/*
 * Gathers a tournament invitation in one shared record, either from a deep link or from a
 * validation request and its answer, and passes it to the lounge communicator on demand. The token
 * decides whether there is an invitation at all: the other fields may be filled while
 * isDiscordTournament() still says no.
 */
#include "game/login/DiscordController.h"

#include "base/Instances.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "platform/LaunchOptions.h"

namespace quorvel {

DiscordController::DiscordController() {
    MessagePropegator2::ValidateDiscordTournamentSuccess.add(
        this, [this](const std::string& token, std::int64_t) { validateDiscordTournamentSuccess(token); });
    MessagePropegator2::ValidateDiscordTournamentFailed.add(this, [] { QuorvelLogger::Log("validate failed"); });
    // The start link takes the same path as one activated later, so both fill the record by the
    // same rules.
    if (const std::string& link = launchOptions().deepLink; !link.empty())
        onDeepLinkActivated(link);
}

DiscordController& DiscordController::getDiscordController() {
    return instanceOf<DiscordController>();
}

void DiscordController::onDeepLinkActivated(std::string_view a_cURL) {
    QuorvelLogger::Log("DeepLinkActivated!!! ");
    m_invitation.read(a_cURL);
}

void DiscordController::enableDiscordGame() const {
    QuorvelLogger::Log("enabling discord game");
    GameEnvironment::getLoungeCommunicator()->setDiscordData(m_invitation.tournamentId, m_invitation.userId,
                                                             m_invitation.userName, m_invitation.uniqueId);
}

void DiscordController::validate(const std::string& a_cDiscordUniqueID, std::int64_t a_nTournamentID,
                                 std::int64_t a_nDiscordUserID, std::string a_cDiscordUserName) {
    // These are kept before the request goes out because the success handler takes over nothing
    // but the token. Until it runs, uniqueId holds its earlier value.
    m_invitation.tournamentId = a_nTournamentID;
    m_invitation.userId = a_nDiscordUserID;
    m_invitation.userName = std::move(a_cDiscordUserName);
    GameEnvironment::getLoungeCommunicator()->validateDiscordTournament(a_cDiscordUniqueID);
}

void DiscordController::validateDiscordTournamentSuccess(const std::string& token) {
    QuorvelLogger::Log("validate ok");
    m_invitation.uniqueId = token;
}

} // namespace quorvel
