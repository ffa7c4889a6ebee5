// The player's friends by their id on the game server.
#pragma once

#include "base/Event.h"
#include "game/model/player/Friend.h"
#include "game/model/player/UserProfileManager.h"

#include <map>
#include <span>

namespace quorvel {

struct UserListRecord;

/// A friend as the outside social platform reports one.
struct FacebookFriend {
    std::string m_cName;
    std::string m_cFacebookID;
};

class FriendList final : public Tracked, public UserProfileCallback_i {
public:
    static inline Event<std::int64_t> FriendAdded;
    static inline Event<std::int64_t> FriendRemoved;

    static FriendList& getFriendList();
    FriendList();

    const std::map<std::int64_t, Friend>& getList() const { return m_cList; }
    bool hasFriend(std::int64_t internalID) const { return m_cList.contains(internalID); }
    /// Null when there is none; good until the list next changes.
    Friend* getFriend(std::int64_t internalID);
    Friend* getFriend(const std::string& externalID, std::int16_t platformID);

    /// Adds the friend, and raises `FriendAdded`, once the profile is at hand. An id that is listed already is
    /// replaced.
    void addFriend(std::int64_t internalID);
    void addFriend(std::int64_t internalID, Friend added);
    void removeFriend(std::int64_t internalID);
    void requestFakeList(int xpRangeStart, int xpRangeEnd, int numUsers);

    /// The outside platform's answer: those who are not linked to a game account yet are sent to the lounge.
    void friendsOK(std::span<const FacebookFriend> friends);
    void friendsFailed();

private:
    void friendsList(const UserListRecord& users, const std::vector<std::uint8_t>& statuses);
    void externalFriendsAdded(std::int16_t platformID, const std::vector<std::string>& externalIDs,
                              const std::vector<std::int64_t>& internalIDs);
    void userProfile(const UserProfilePtr& profile) override;

    std::map<std::int64_t, Friend> m_cList;
    /// By external id, for the lounge's answer, which carries no names.
    std::map<std::string, std::string> tmpExternalNames;
};

} // namespace quorvel
