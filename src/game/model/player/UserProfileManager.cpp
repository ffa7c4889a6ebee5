/*
 * Caches player profiles by id, fetches them from the lounge and passes the replies on. A request
 * puts its callback in a waiting list for that id; the reply is turned into a `UserProfile`, given
 * a level, cached, and then told to the general listeners and to those waiting. The own profile is
 * the cache entry under the id that arrives when the connection opens, and the login that follows
 * requests it. Later messages about gold and cue upgrades change that cached object in place.
 * Online statuses live in a map of their own and need no profile.
 */
#include "game/model/player/UserProfileManager.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "base/Random.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/XPTool.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/Saturating.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/core.h>

namespace quorvel {

namespace {

// Fields not named here keep their defaults, so the level is 0 and the requirement 1 until
// `deriveLevel` has run.
UserProfile profileFrom(const UserProfileRecord& record) {
    const GameStatsRecord& eight = record.eightBall;
    const GameStatsRecord& nine = record.nineBall;
    return {
        .m_nUserProfileID = record.userProfileID,
        .m_cDisplayName = record.displayName,
        .m_nCreatingDate = record.creatingDate,
        .m_nLastPlayedGame = record.lastPlayedGame,
        .m_nLastLoginTimestamp = record.lastLoginTimestamp,
        .m_nTotalCentSpent = record.totalCentSpent,
        .m_nEightBallGamesWon = eight.gamesWon,
        .m_nEightBallGamesLost = eight.gamesLost,
        .m_nEightBallWinStreak = eight.winStreak,
        .m_nEightBallBallsPocketed = eight.ballsPocketed,
        .m_nEightBallPotStreak = eight.potStreak,
        .m_nNineBallGamesWon = nine.gamesWon,
        .m_nNineBallGamesLost = nine.gamesLost,
        .m_nNineBallWinStreak = nine.winStreak,
        .m_nNineBallBallsPocketed = nine.ballsPocketed,
        .m_nNineBallPotStreak = nine.potStreak,
        .m_cExternalID = record.externalID,
        .m_nPlatformID = record.platformID,
        .m_nGoldSpentLevelingUp = record.goldSpentLevelingUp,
        .m_nTotalGoldWon = record.totalGoldWon,
        .m_nAvatarID = record.avatarID,
        .m_nAllTimeHighestDivision = record.allTimeHighestDivisionID,
        .m_nNameChangeCounter = record.nameChangeCounter,
    };
}

/// The lounge sends no level: the gold spent on levelling up cues counts as the player's experience.
void deriveLevel(UserProfile& profile) {
    // With 100 gold, 100 / 23 gives 4 whole units, whose root is 2, so the level is 3. That level
    // begins at 4 × 23 = 92, which leaves a progress of 8 out of the 23 × 5 = 115 needed.
    const int level = XPTool::getLevel(profile.m_nGoldSpentLevelingUp);
    const int progress = XPTool::getProgression(profile.m_nGoldSpentLevelingUp);
    // Progress goes in twice because the bars read the last amount and compare it with the
    // requirement of this one level. The lifetime sum there would show almost every bar as full.
    profile.levelProgression(level, progress, XPTool::getProgressionNeededForNextLevel(level), progress,
                             profile.m_bCompletedFTUE);
}

// Joins a colour and an animal, as in "RedDog", out of 6 × 8 = 48 names. The braces around the
// sizes compile because both are constants that fit an int.
std::string randomBotName() {
    static constexpr std::array colors{"Red", "Green", "Blue", "Yellow", "Cyan", "Purple"};
    static constexpr std::array animals{"Dog", "Cat", "Monkey", "Horse", "Giraffe", "Cow", "Snake", "Duck"};
    const std::string color = colors.at(Random::shared().range(0, int{colors.size()}));
    return color + animals.at(Random::shared().range(0, int{animals.size()}));
}

} // namespace

UserProfileManager::UserProfileManager() {
    using Hub = MessagePropegator2;
    Hub::UserProfile.add(this, &UserProfileManager::userProfile);
    Hub::UserStatus.add(this, &UserProfileManager::setUserStatus);
    // The id has to be stored before the login is handled, because `loungeLoginOK` requests the
    // profile under that id.
    Hub::ConnectionOpen.add(this, &UserProfileManager::userProfileID);
    Hub::LoungeLoginOK.add(this, &UserProfileManager::loungeLoginOK);
    Hub::TotalGoldWon.add(this, &UserProfileManager::updateTotalGoldWon);
    Hub::CueLevelUpOK.add(this, &UserProfileManager::cueLevelUpOK);
}

UserProfileManager& UserProfileManager::getUserProfileManager() {
    return instanceOf<UserProfileManager>();
}

UserProfilePtr UserProfileManager::cached(std::int64_t userProfileID) const {
    // A lookup with `operator[]` would insert a null profile for each unknown id, and could not be
    // used in a const method.
    const auto found = m_cUserMap.find(userProfileID);
    return found == m_cUserMap.end() ? nullptr : found->second;
}

UserProfilePtr UserProfileManager::getUserProfile(std::int64_t userProfileID, Callback callback) {
    Log::info(fmt::format("getprofile for id: {}", userProfileID));
    UserProfilePtr profile = cached(userProfileID);
    if (profile)
        Log::info("returning cached profile...");
    else
        getUpdatedUserProfile(userProfileID, std::move(callback));
    return profile;
}

void UserProfileManager::getUpdatedUserProfile(std::int64_t userProfileID, Callback callback) {
    // A made-up profile is answered from the cache, and the callback runs before this call
    // returns. Callers have to be ready for that.
    if (const UserProfilePtr profile = cached(userProfileID); profile && profile->m_bCheat) {
        if (auto* target = callback.get())
            target->userProfile(profile);
        return;
    }
    // Several callers may wait for the same id. Each call sends its own request, but the first
    // reply serves everyone in the list by then.
    m_cListenersMap[userProfileID].push_back(std::move(callback));
    // Without a communicator nothing is sent, and the callback stays in the list until a profile
    // with this id arrives for some other reason.
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->sendRequestUserProfile(userProfileID);
}

void UserProfileManager::setUserStatus(std::int64_t userID, std::uint8_t status) {
    // The `second` of the result is true for a new key and false for an overwritten one; it only
    // picks the word for the log.
    const bool isNew = m_cUserStatusMap.insert_or_assign(userID, status).second;
    Log::info(fmt::format("{} userstatus for userid: {}", isNew ? "adding" : "changing", userID));
}

std::uint8_t UserProfileManager::getUserStatus(std::int64_t userID) const {
    const auto found = m_cUserStatusMap.find(userID);
    return found == m_cUserStatusMap.end() ? LoungeProtocol_i::nUSER_STATUS_OFFLINE : found->second;
}

void UserProfileManager::randomizeBotPlayer() {
    constexpr int lastAvatar = 17;
    constexpr int lastDivision = 10;
    constexpr std::int16_t guestPlatform = 2;

    // A reference to the map's own slot, so that the assignment below also puts the new bot in the
    // cache.
    UserProfilePtr& bot = m_cUserMap[botProfileID];
    if (!bot) {
        const std::int64_t now = GameEnvironment::CurrentTimeMillis();
        bot = std::make_shared<UserProfile>(UserProfile{.m_nUserProfileID = botProfileID,
                                                        .m_nCreatingDate = now,
                                                        .m_nLastPlayedGame = now,
                                                        .m_nLastLoginTimestamp = now,
                                                        .m_nPlatformID = guestPlatform,
                                                        .m_nAllTimeHighestDivision = 1});
    }
    // The same object is changed on each call, so whoever still holds the bot's profile sees the
    // new name, avatar and division too.
    bot->setName(randomBotName());
    bot->setAvatarID(Random::shared().range(0, lastAvatar + 1));
    bot->setDivision(Random::shared().range(1, lastDivision + 1));
}

void UserProfileManager::userProfile(const UserProfileRecord& record) {
    const std::int64_t id = record.userProfileID;
    Log::info(fmt::format("usermanager:adding user: {}", id));
    // Each reply makes a new object. Pointers handed out earlier keep the old data, and values
    // that only the client sets, such as the division, start from their defaults again.
    const auto profile = std::make_shared<UserProfile>(profileFrom(record));
    // The flag comes from the login and concerns the own player alone, so the id has to match as
    // well.
    profile->m_bCompletedFTUE = id == m_nUserProfileID && m_bCompletedFTUE;
    deriveLevel(*profile);
    // Cached before anyone is told, so that a listener which calls `getUserProfile` finds this
    // profile and not the previous one.
    m_cUserMap[id] = profile;

    m_cListeners.tell(&UserProfileCallback_i::userProfile, profile);
    // Taken out first, so that a callback which asks again waits for the next reply instead of looping here.
    const std::vector<Callback> waiting = std::exchange(m_cListenersMap[id], {});
    // The latest to ask is told first: callbacks queued as A, B run as B, A. Entries without a
    // target are skipped.
    for (auto callback = waiting.rbegin(); callback != waiting.rend(); ++callback) {
        if (auto* target = callback->get())
            target->userProfile(profile);
    }
}

void UserProfileManager::userProfileID(std::int64_t userProfileID) {
    Log::info(fmt::format("userprofile on manager: {}", userProfileID));
    m_nUserProfileID = userProfileID;
}

void UserProfileManager::loungeLoginOK(const LoginRecord& login) {
    // Stored before the request, since `userProfile` reads the flag when the reply comes in.
    m_bCompletedFTUE = login.completedFtue;
    getUpdatedUserProfile(m_nUserProfileID);
}

void UserProfileManager::updateTotalGoldWon(std::int64_t total) const {
    // A total that arrives before the own profile is dropped. The method can be const because it
    // changes the shared profile and not the map.
    if (const UserProfilePtr own = getUserProfile())
        own->setTotalGoldWon(total);
}

void UserProfileManager::cueLevelUpOK(const CueLevelUpRecord& levelUp) const {
    if (const UserProfilePtr own = getUserProfile()) {
        // The new sum is worked out here without another request, and it stops at the limit of int
        // instead of wrapping round.
        own->m_nGoldSpentLevelingUp = addSaturating(own->m_nGoldSpentLevelingUp, levelUp.goldUsed);
        // Going from 80 to 100 gold passes the start of level 3 at 92, so the level rises from 2
        // to 3 and the progress drops from 57 to 8.
        deriveLevel(*own);
        // The player data holds the level that home shows: it rises with the gold spent, as it does at login.
        const auto& player = applicationModel().PlayerData;
        // Only a higher level is written and broadcast; an equal or lower one leaves the player
        // data alone.
        if (player && own->getLevel() > player->Level) {
            player->Level = own->getLevel();
            broadcast(LocalEvents::UpdatePlayerData);
        }
    }
}

} // namespace quorvel
