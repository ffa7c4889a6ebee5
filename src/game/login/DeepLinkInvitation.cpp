/*
 * Cuts the query out of a link at the question mark, splits it at each ampersand and lets every
 * item overwrite at most one field, so several links can add to one invitation.
 */
#include "game/login/DeepLinkInvitation.h"

#include "base/Strings.h"

namespace quorvel {

void DeepLinkInvitation::read(std::string_view link) {
    const auto pieces = tindral::strings::split(link, '?');
    if (pieces.size() < 2)
        return;
    for (const std::string& item : tindral::strings::split(pieces[1], '&'))
        readItem(item);
}

void DeepLinkInvitation::readItem(std::string_view item) {
    // An item without a value would only wipe out what an earlier link gave.
    const auto pieces = tindral::strings::split(item, '=');
    if (pieces.size() < 2 || pieces[1].empty())
        return;
    const std::string& value = pieces[1];
    // Prefixes are compared from the item's first character, so duid=5 fails the uid test and ends
    // up in userId.
    if (item.starts_with("uid"))
        uniqueId = value;
    else if (item.starts_with("tid"))
        tournamentId = tindral::strings::parse<std::int64_t>(value).value_or(tournamentId);
    else if (item.starts_with("duid"))
        userId = tindral::strings::parse<std::int64_t>(value).value_or(userId);
    else if (item.starts_with("dn"))
        userName = value;
}

} // namespace quorvel
