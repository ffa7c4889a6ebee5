#pragma once

#include "game/model/player/UserProfile.h"
#include "game/model/tools/Listeners.h"

#include <map>

namespace quorvel {

struct CueLevelUpRecord;
struct LoginRecord;
struct UserProfileRecord;

class UserProfileCallback_i {
public:
    virtual void userProfile(const UserProfilePtr& profile) = 0;

protected:
    ~UserProfileCallback_i() = default;
};

/// The profiles and online statuses of the player and of everyone whom a view has asked about.
class UserProfileManager : public Tracked {
public:
    using Callback = Listener<UserProfileCallback_i>;

    static constexpr std::int64_t botProfileID = 1;

    UserProfileManager();
    static UserProfileManager& getUserProfileManager();

    std::int64_t getUserProfileID() const { return m_nUserProfileID; }
    /// The own profile; null until it has arrived.
    UserProfilePtr getUserProfile() const { return cached(m_nUserProfileID); }
    /// A cached profile, without calling back. Else null, and the callback gets the profile once it arrives.
    UserProfilePtr getUserProfile(std::int64_t userProfileID, Callback callback);
    /// Asks the server even for a cached profile.
    void getUpdatedUserProfile(std::int64_t userProfileID, Callback callback = nullptr);

    void setUserStatus(std::int64_t userID, std::uint8_t status);
    /// Offline for a player never heard of.
    std::uint8_t getUserStatus(std::int64_t userID) const;

    /// Listeners hear of every profile that arrives.
    void addListener(Callback listener) { m_cListeners.add(std::move(listener)); }
    void removeListener(const Callback& listener) { m_cListeners.remove(listener); }

    /// Gives the computer opponent a new name, avatar and division.
    void randomizeBotPlayer();

private:
    UserProfilePtr cached(std::int64_t userProfileID) const;

    void userProfile(const UserProfileRecord& record);
    void userProfileID(std::int64_t userProfileID);
    void loungeLoginOK(const LoginRecord& login);
    void updateTotalGoldWon(std::int64_t total) const;
    void cueLevelUpOK(const CueLevelUpRecord& levelUp) const;

    std::map<std::int64_t, UserProfilePtr> m_cUserMap;
    std::map<std::int64_t, std::uint8_t> m_cUserStatusMap;
    Listeners<UserProfileCallback_i> m_cListeners;
    /// Who waits for which profile.
    std::map<std::int64_t, std::vector<Callback>> m_cListenersMap;
    std::int64_t m_nUserProfileID = 0;
    bool m_bCompletedFTUE = false;
};

} // namespace quorvel
