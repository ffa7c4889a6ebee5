#pragma once

#include <string_view>

namespace quorvel {

/// The way in for a web page that hosts the game and has signed the player in.
struct WebController {
    /// Takes an id of the form "provider_user", which from then on stands in for the guest token.
    static void setUserId(std::string_view a_cUserID);
};

} // namespace quorvel
