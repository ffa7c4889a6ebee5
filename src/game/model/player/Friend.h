// One friend of the player, with the friend's online status.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class Friend;

// Told when a friend's status changes. The destructor is protected and not virtual, so outside
// code cannot delete a listener through this type; whoever owns the concrete object does that.
class FriendChangeListener_i {
public:
    virtual void statusChanged(Friend& changed, int newStatus) = 0;

protected:
    ~FriendChangeListener_i() = default;
};

// Starts offline and without a listener, whichever constructor made it. A copy carries the
// listener pointer along.
class Friend {
public:
    static constexpr int nSTATUS_OFFLINE = 0;
    static constexpr int nSTATUS_ONLINE = 1;
    static constexpr int nSTATUS_ONLINE_BUSY = 2;

    // The constructor sets the type, but setUserType may change it later, so a friend with an
    // internal id can still count as external.
    static constexpr int nINTERNAL_FRIEND = 1;
    static constexpr int nEXTERNAL_FRIEND = 2;
    static constexpr int nEXTERNAL_INVITE_FRIEND = 3;

    /// A game account.
    Friend(std::int64_t internalID, std::string name, std::string externalID, std::int16_t platformID);
    /// Someone known on an outside platform.
    Friend(std::string name, std::string externalID, std::int16_t platformID, bool alreadyInvited);
    /// An invitation on an outside platform.
    Friend(std::string name, std::string externalInviteID, std::int16_t platformID, std::string avatarURL,
           bool alreadyInvited);

    /// There is one listener at most, and it must remove itself before it dies.
    void addListener(FriendChangeListener_i& listener) { m_cListener = &listener; }
    void removeListener(FriendChangeListener_i& listener);

    // These three reach the listener only when the status differs from the one held: a second
    // setStatusOnline in a row is silent.
    void setStatusOffline() { setStatus(nSTATUS_OFFLINE); }
    void setStatusOnline() { setStatus(nSTATUS_ONLINE); }
    void setStatusOnlineBusy() { setStatus(nSTATUS_ONLINE_BUSY); }
    int getStatus() const { return m_nStatus; }
    bool isUserOffline() const { return m_nStatus == nSTATUS_OFFLINE; }
    // Busy counts as online: status 2 makes both this and isUserOnlineBusy true.
    bool isUserOnline() const { return !isUserOffline(); }
    bool isUserOnlineBusy() const { return m_nStatus == nSTATUS_ONLINE_BUSY; }

    int getUserType() const { return m_nUserType; }
    void setUserType(int userType) { m_nUserType = userType; }
    bool isFriendInternal() const { return m_nUserType == nINTERNAL_FRIEND; }
    // Invitations count as external too, not just friends known on an outside platform.
    bool isFriendExternal() const { return m_nUserType == nEXTERNAL_FRIEND || m_nUserType == nEXTERNAL_INVITE_FRIEND; }
    bool hasBeenInvited() const { return m_bAlreadyInvited; }
    void setHasBeenInvited() { m_bAlreadyInvited = true; }

    std::int64_t getInternalID() const { return m_nInternalID; }
    const std::string& getName() const { return m_cName; }
    void setName(const std::string& name) { m_cName = name; }
    const std::string& getExternalID() const { return m_cExternalID; }
    void setExternalID(const std::string& externalID) { m_cExternalID = externalID; }
    const std::string& getExternalInviteID() const { return m_cExternalInviteID; }
    const std::string& getAvatarURL() const { return m_cAvatarURL; }
    std::int16_t getPlatformID() const { return m_nPlatformID; }
    void setPlatformID(std::int16_t platformID) { m_nPlatformID = platformID; }

private:
    void setStatus(int status);

    // Stays 0 for the two outside kinds, whose constructors take no internal id.
    std::int64_t m_nInternalID = 0;
    std::string m_cName;
    std::string m_cExternalID;
    std::string m_cExternalInviteID;
    std::string m_cAvatarURL;
    // Has no default, so a new constructor must set it, and m_nUserType as well.
    std::int16_t m_nPlatformID;
    int m_nStatus = nSTATUS_OFFLINE;
    int m_nUserType;
    bool m_bAlreadyInvited = false;
    // Not owned. Adding another listener silently takes the place of the one held.
    FriendChangeListener_i* m_cListener = nullptr;
};

} // namespace quorvel
