#pragma once

#include "base/Tracked.h"
#include "game/login/DeepLinkInvitation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

/// Holds the tournament invitation of a deep link, which then goes with every quick play of the run.
class DiscordController : public Tracked {
public:
    /// Reads the link that the game was started with.
    DiscordController();
    static DiscordController& getDiscordController();

    /// Takes "uid", "tid", "duid" and "dn" from the query. A missing or malformed one keeps its earlier value.
    void onDeepLinkActivated(std::string_view a_cURL);
    bool isDiscordTournament() const { return !m_invitation.uniqueId.empty(); }
    /// Sends the invitation to the lounge; call it just before asking for a match.
    void enableDiscordGame() const;
    void validate(const std::string& a_cDiscordUniqueID, std::int64_t a_nTournamentID, std::int64_t a_nDiscordUserID,
                  std::string a_cDiscordUserName);

private:
    void validateDiscordTournamentSuccess(const std::string& token);

    DeepLinkInvitation m_invitation;
};

} // namespace quorvel
