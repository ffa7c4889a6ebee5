/*
 * Keeps the friend list in step with the lounge and the outside social platform. The lounge's full
 * list replaces everything held, while a single friend is added once the profile is there. Friends
 * from the outside platform take two steps: friendsOK renames those already listed, remembers the
 * names of the rest and sends their ids to the lounge, and externalFriendsAdded joins the internal
 * ids that come back with those names. Events are raised for single friends added through their
 * profile and for removals, not for these bulk updates.
 */
#include "game/model/player/FriendList.h"

#include "base/Instances.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {
namespace {

constexpr std::int16_t socialPlatformID = 1;

} // namespace

FriendList& FriendList::getFriendList() {
    return instanceOf<FriendList>();
}

FriendList::FriendList() {
    MessagePropegator2::FriendsList.add(this, &FriendList::friendsList);
    MessagePropegator2::ExternalFriendsAdded.add(this, &FriendList::externalFriendsAdded);
}

Friend* FriendList::getFriend(std::int64_t internalID) {
    // A miss is logged, so hasFriend is the quieter way just to ask.
    if (const auto found = m_cList.find(internalID); found != m_cList.end())
        return &found->second;
    QuorvelLogger::Log("error returning friend with internal id: {}", internalID);
    return nullptr;
}

Friend* FriendList::getFriend(const std::string& externalID, std::int16_t platformID) {
    for (auto& [id, listed] : m_cList) {
        // Both must match, since two platforms may use the same id text.
        if (listed.getPlatformID() == platformID && listed.getExternalID() == externalID)
            return &listed;
    }
    return nullptr;
}

void FriendList::addFriend(std::int64_t internalID) {
    QuorvelLogger::Log("###REQUEST PROFILE###{}", internalID);
    // With no profile at hand nothing is added here; userProfile does it when the manager calls
    // back.
    if (const auto cached = UserProfileManager::getUserProfileManager().getUserProfile(internalID, this)) {
        QuorvelLogger::LogError("UserToAdd Name: " + cached->getDisplayName());
        userProfile(cached);
    }
}

void FriendList::userProfile(const UserProfilePtr& profile) {
    const std::int64_t id = profile->getUserProfileID();
    QuorvelLogger::LogError("###Adding user with name: {} user id: {} externalid: {} platformid: {}",
                            profile->getDisplayName(), id, profile->getExternalID(), profile->getPlatformID());
    // The friend is listed before the event is raised, so a handler can already find it.
    addFriend(id, Friend(id, profile->getDisplayName(), profile->getExternalID(), profile->getPlatformID()));
    FriendAdded(id);
}

void FriendList::addFriend(std::int64_t internalID, Friend added) {
    QuorvelLogger::LogError("addFriend id: {} external id: {} platform id: {}", internalID, added.getExternalID(),
                            added.getPlatformID());
    // Replaces the whole friend, so the status and listener of an earlier entry under this id are
    // lost. Raises no event itself.
    m_cList.insert_or_assign(internalID, std::move(added));
}

void FriendList::removeFriend(std::int64_t internalID) {
    m_cList.erase(internalID);
    // Raised even for an id that was not listed.
    FriendRemoved(internalID);
}

void FriendList::requestFakeList(int xpRangeStart, int xpRangeEnd, int numUsers) {
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->sendRequestRandomUsers(xpRangeStart, xpRangeEnd, numUsers);
}

void FriendList::friendsList(const UserListRecord& users, const std::vector<std::uint8_t>& statuses) {
    // Pointers that getFriend gave out earlier are invalid from here on.
    m_cList.clear();
    // The columns run in parallel, so the shortest sets the count: three ids with two statuses
    // give two friends.
    const std::size_t count = std::min({users.internalIDs.size(), users.externalIDs.size(), users.platformIDs.size(),
                                        users.displayNames.size(), statuses.size()});
    for (std::size_t i = 0; i < count; ++i) {
        Friend listed(users.internalIDs[i], users.displayNames[i], users.externalIDs[i], users.platformIDs[i]);
        // Any other status leaves the friend offline, as it was built.
        if (statuses[i] == Friend::nSTATUS_ONLINE)
            listed.setStatusOnline();
        else if (statuses[i] == Friend::nSTATUS_ONLINE_BUSY)
            listed.setStatusOnlineBusy();
        m_cList.insert_or_assign(users.internalIDs[i], std::move(listed));
    }
}

void FriendList::externalFriendsAdded(std::int16_t platformID, const std::vector<std::string>& externalIDs,
                                      const std::vector<std::int64_t>& internalIDs) {
    QuorvelLogger::Log("externalFriendsAdded");
    for (std::size_t i = 0; i < std::min(externalIDs.size(), internalIDs.size()); ++i) {
        const std::int64_t id = internalIDs[i];
        // A friend already listed keeps its name and status; only the outside id and platform
        // change.
        if (const auto listed = m_cList.find(id); listed != m_cList.end()) {
            listed->second.setExternalID(externalIDs[i]);
            listed->second.setPlatformID(platformID);
            continue;
        }
        // An external id that friendsOK did not note gives an empty name.
        const std::string& name = tmpExternalNames[externalIDs[i]];
        QuorvelLogger::Log(
            fmt::format("Adding friend with id: {} and external id: {} and name: {}", id, externalIDs[i], name));
        Friend added(id, name, externalIDs[i], platformID);
        // The constructor marks a friend with an internal id as internal, so the type has to be
        // changed afterwards.
        added.setUserType(Friend::nEXTERNAL_FRIEND);
        m_cList.emplace(id, std::move(added));
    }
}

void FriendList::friendsOK(std::span<const FacebookFriend> friends) {
    tmpExternalNames.clear();
    std::vector<std::string> unlinked;
    for (const auto& [name, externalID] : friends) {
        QuorvelLogger::Log("parsing friend: {} with id: {}", name, externalID);
        // An external id reported twice is sent once but keeps the last name: if 7 comes as A and
        // then as B, the second insert returns false and B stays.
        if (Friend* listed = getFriend(externalID, socialPlatformID))
            listed->setName(name);
        else if (tmpExternalNames.insert_or_assign(externalID, name).second)
            unlinked.push_back(externalID);
    }
    if (const auto lounge = GameEnvironment::getLoungeCommunicator(); lounge && !unlinked.empty()) {
        QuorvelLogger::Log("sending add external friends...");
        lounge->sendAddExternalFriends(socialPlatformID, unlinked);
    }
}

void FriendList::friendsFailed() {
    QuorvelLogger::Log("FriendList.friendsFailed()");
}

} // namespace quorvel
