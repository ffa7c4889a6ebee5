/*
 * Builds the three kinds of friend and tells the one listener about status changes, but only when
 * the status really differs.
 */
#include "game/model/player/Friend.h"

#include <utility>

namespace quorvel {

Friend::Friend(std::int64_t internalID, std::string name, std::string externalID, std::int16_t platformID)
    : m_nInternalID(internalID),
      m_cName(std::move(name)),
      m_cExternalID(std::move(externalID)),
      m_nPlatformID(platformID),
      m_nUserType(nINTERNAL_FRIEND) {}

Friend::Friend(std::string name, std::string externalID, std::int16_t platformID, bool alreadyInvited)
    : m_cName(std::move(name)),
      m_cExternalID(std::move(externalID)),
      m_nPlatformID(platformID),
      m_nUserType(nEXTERNAL_FRIEND),
      m_bAlreadyInvited(alreadyInvited) {}

// The external id is set to -1 and the invitation id goes into a field of its own; the internal id
// stays 0.
Friend::Friend(std::string name, std::string externalInviteID, std::int16_t platformID, std::string avatarURL,
               bool alreadyInvited)
    : m_cName(std::move(name)),
      m_cExternalID("-1"),
      m_cExternalInviteID(std::move(externalInviteID)),
      m_cAvatarURL(std::move(avatarURL)),
      m_nPlatformID(platformID),
      m_nUserType(nEXTERNAL_INVITE_FRIEND),
      m_bAlreadyInvited(alreadyInvited) {}

// A listener that has already been replaced may still call this; the newer one stays.
void Friend::removeListener(FriendChangeListener_i& listener) {
    if (m_cListener == &listener)
        m_cListener = nullptr;
}

void Friend::setStatus(int status) {
    // The new status is stored before the call, so the listener can already read it from the
    // friend.
    if (std::exchange(m_nStatus, status) != status && m_cListener)
        m_cListener->statusChanged(*this, status);
}

} // namespace quorvel
