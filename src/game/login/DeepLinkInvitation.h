// The tournament invitation that a deep link carries in its query, as in tindral://play?uid=TOKEN&tid=7. The query is
// plain text and whole numbers; nothing of it is read as JSON.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

struct DeepLinkInvitation {
    /// The tournament's token: never log it.
    std::string uniqueId;
    std::int64_t tournamentId = 0;
    std::int64_t userId = 0;
    std::string userName;

    /// Takes "uid", "tid", "duid" and "dn" from the query of `link`. A missing, empty or malformed one, or a number
    /// past 64 bits, keeps its earlier value.
    void read(std::string_view link);

private:
    void readItem(std::string_view item);
};

} // namespace quorvel
