/*
 * A plain record of one user, whose fields start empty or zero so that a partly filled one can
 * still be read.
 */
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

/// One entry of the lounge's list of random users.
struct RandomUser {
    std::int64_t m_nInternalID = 0;
    std::string m_cExternalID;
    std::int16_t m_nPlatformID = 0;
    std::string m_cDisplayName;
    int m_nLevel = 0;
    int m_nProgression = 0;

    // The first four getters carry the names that FriendList calls on a user profile, so a
    // template could take either.
    std::int64_t getUserProfileID() const { return m_nInternalID; }
    const std::string& getExternalID() const { return m_cExternalID; }
    std::int16_t getPlatformID() const { return m_nPlatformID; }
    const std::string& getDisplayName() const { return m_cDisplayName; }
    int getLevel() const { return m_nLevel; }
    int getProgression() const { return m_nProgression; }
};

} // namespace quorvel
