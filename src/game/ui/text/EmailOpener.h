#pragma once

#include "base/Strings.h"

namespace quorvel {

/// Opens the player's mail program with a prepared message.
struct EmailOpener {
    void OpenEmailClient() const;
    /// A space becomes %20, since mail programs show a plus sign as it stands.
    static std::string MyEscapeURL(std::string_view text) { return tindral::strings::percentEncode(text); }

    std::string Email;
    std::string Subject;
    std::string Body;
};

} // namespace quorvel
