/*
 * Checks how the player's identity holds up against scripted server answers: nickname rules,
 * renaming, the avatar, the older profile panel and the friend list. A test calls a manager, reads
 * the requests it made with takeSent, and plays replies back with receive. Verdicts arrive through
 * the callbacks that collect hands out and gather in one vector in order of arrival. The managers
 * are reached through static accessors, so the fixture announces the user and delivers profile 7
 * before a test body runs.
 */
#include "engine/app/Application.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/FriendList.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/profile/AvatarLibrary.h"
#include "game/profile/AvatarManager.h"
#include "game/support/TestLounge.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UsernameValidationResult;

class Identity : public testing::Test {
protected:
    Identity() {
        lounge.announceUser();
        lounge.receive(reply::UserProfile({.userProfileID = 7, .displayName = "Guest 7"}));
        // The fixture is built anew for each test, so each starts with a fresh record. It has to
        // exist before SetAvatarID is called, since the avatar test reads the chosen id back from
        // it.
        applicationModel().PlayerData = std::make_shared<vOPlayerData>();
    }

    // The returned callback holds this, so it must not be called once the fixture is gone.
    AvatarManager::Verdict collect() {
        return [this](UsernameValidationResult verdict) { verdicts.push_back(verdict); };
    }

    TestLounge lounge;
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    AvatarManager& avatars = AvatarManager::Instance();
    FriendList& friends = FriendList::getFriendList();
    std::vector<UsernameValidationResult> verdicts;
};

// Length is not counted in bytes: the eighteen umlauts take 36 bytes in UTF-8 and still pass. Nor
// is it counted in code points: the letter with the emoji has two and gets past the length check,
// which fits three UTF-16 units.
TEST(Nickname, TheFirstFailingCheckDecides) {
    // Rows with two faults pin the order of the checks: length, then blocked words, then
    // characters. "A!" is too short and holds an invalid mark, and counts as too short. Three
    // spaces would be long enough, yet blanks alone do not make up a length.
    const std::pair<const char*, UsernameValidationResult> cases[] = {{"Ann", None},
                                                                      {"Zoë_the-2nd #1", None},
                                                                      {"ÄÖÜäöüÄÖÜäöüÄÖÜäöü", None},
                                                                      {"台球王", None},
                                                                      {"A!", TooShortOrTooLong},
                                                                      {"   ", TooShortOrTooLong},
                                                                      {"nineteen characters", TooShortOrTooLong},
                                                                      {"SHIT!", ContainsBlockedWords},
                                                                      {"___", ContainsBlockedWords},
                                                                      {"Ann!", ContainsInvalidCharacters},
                                                                      {"<b>Ann", ContainsInvalidCharacters},
                                                                      {"A🎱", ContainsInvalidCharacters}};
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(AvatarManager::ValidateNickname(name), verdict) << name;
}

TEST_F(Identity, OnlyTheAnswerForTheCurrentNameCounts) {
    avatars.CheckIfNicknameTaken("Ann", collect());
    // This second check replaces the first, so the reply about "Ann" finds nobody waiting and only
    // the one about "Anna" yields a verdict.
    avatars.CheckIfNicknameTaken("Anna", collect());
    lounge.receive(reply::DisplayNameAlreadyTaken("Ann", false));
    lounge.receive(reply::DisplayNameAlreadyTaken("Anna", true));
    EXPECT_THAT(verdicts, ElementsAre(NameTaken));
}

TEST_F(Identity, AnInvalidNameIsNeverSent) {
    avatars.CheckIfNicknameTaken("A", collect());
    avatars.SetAvatarName(
        "Ann!", [] { FAIL(); }, collect());
    // A granted change arrives although none was asked for. With no valid change pending it must
    // neither run the success callback, which would fail the test, nor rename the player.
    lounge.receive(reply::ChangeDisplayNameResult(1, 1));
    EXPECT_THAT(lounge.takeSent(), IsEmpty());
    EXPECT_THAT(verdicts, ElementsAre(TooShortOrTooLong, ContainsInvalidCharacters));
    EXPECT_EQ(profiles.getUserProfile()->getDisplayName(), "Guest 7");
}

TEST_F(Identity, AGrantedChangeRenamesThePlayerAndRefreshesThePrice) {
    int successes = 0;
    avatars.SetAvatarName(
        "Anna", [&] { ++successes; }, collect());
    // Codes 2 and 3 are both refusals, but they map to different verdicts: NameTaken for 2, None
    // for 3. Neither ends the pending change, so the grant further down still completes it with
    // "Anna".
    lounge.receive(reply::ChangeDisplayNameResult(2, 0));
    lounge.receive(reply::ChangeDisplayNameResult(3, 0));
    EXPECT_THAT(verdicts, ElementsAre(NameTaken, None));
    EXPECT_EQ(lounge.takeSent(), Sent{request::ChangeDisplayName("Anna")});

    lounge.receive(reply::ChangeDisplayNameResult(1, 1));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(AvatarManager::GetAvatarName(), "Anna");
    EXPECT_EQ(profiles.getUserProfile()->getDisplayName(), "Anna");
    // The earlier takeSent emptied the list, so this sees just what the grant caused: the profile
    // is fetched again, though the name has already been changed locally.
    EXPECT_EQ(lounge.takeSent(), Sent{request::RequestUserProfile(7)});
}

TEST_F(Identity, TheAvatarIsKeptForTheNextRun) {
    EXPECT_EQ(avatars.GetAvatarId(), 1);
    avatars.SetAvatarID(12);
    // Choosing the same avatar again must not count as a change. If it did, the remembered old id
    // would become 12 instead of staying 1.
    avatars.SetAvatarID(12);
    EXPECT_EQ(Preferences::getInt("oldavatarId"), 1);
    EXPECT_EQ(applicationModel().PlayerData->AvatarId, 12);
    // A newly built manager shares no members with the singleton, so the 12 it reports must come
    // from state kept outside the object.
    EXPECT_EQ(AvatarManager().GetAvatarId(), 12);

    AvatarLibrary& library = AvatarLibrary::getAvatarLibrary();
    library.setAvatar(12);
    EXPECT_EQ(lounge.takeSent(), Sent{request::SetAvatar(12)});
    EXPECT_TRUE(library.getAvatar(12));
}

TEST_F(Identity, TheOlderProfilePanelShowsTheGamesOfBothKinds) {
    lounge.receive(reply::UserProfile({.userProfileID = 7,
                                       .displayName = "Ada",
                                       .eightBall = {.gamesWon = 3, .gamesLost = 4, .winStreak = 2},
                                       .nineBall = {.gamesWon = 5, .gamesLost = 6, .winStreak = 1}}));
    // The labels are given ids for the script's bindings and object names for findChild, and the
    // two differ: eightWins is the id of the item named "eightBallWins".
    const auto panel = Template::fromText("OlderProfile", R"(Node {
        Body { id: name; objectName: "userName" }
        Body { id: level; objectName: "level" }
        Body { id: eightWins; objectName: "eightBallWins" }
        Body { id: eightLoss; objectName: "eightBallLoss" }
        Body { id: eightStreak; objectName: "eightBallStreak" }
        Body { id: nineWins; objectName: "nineBallWins" }
        Body { id: nineLoss; objectName: "nineBallLoss" }
        Body { id: nineStreak; objectName: "nineBallStreak" }
        ValueSlider { id: bar }
        Script {
            type: "ProfileScript"
            property Item userName: name
            property Item level: level
            property Item eightBallWins: eightWins
            property Item eightBallLoss: eightLoss
            property Item eightBallStreak: eightStreak
            property Item nineBallWins: nineWins
            property Item nineBallLoss: nineLoss
            property Item nineBallStreak: nineStreak
            property Item progression: bar
        }
    })")
                           .instantiate();
    Application::step();
    std::vector<std::string> shown;
    for (const char* label : {"userName", "eightBallWins", "eightBallLoss", "eightBallStreak", "nineBallWins",
                              "nineBallLoss", "nineBallStreak"})
        shown.push_back(panel->findChild(label)->component<Text>()->text());
    EXPECT_THAT(shown, ElementsAre("Ada", "3", "4", "2", "5", "6", "1"));
}

TEST_F(Identity, AFriendListTakesCompleteEntriesAndTheLaterOfTwo) {
    // The lists run in parallel, but there are four ids and only three names, so the entry for id
    // 4 is incomplete and dropped. Id 1 occurs twice, and its later entry wins with the name "New"
    // and status 2, which reads as busy. Two friends remain.
    lounge.receive(
        reply::FriendsList({{1, 2, 1, 4}, {"a", "b", "c", "d"}, {1, 1, 1, 1}, {"Old", "Bo", "New"}}, {0, 1, 2, 1}));
    EXPECT_EQ(friends.getList().size(), 2U);
    EXPECT_EQ(friends.getList().at(1).getName(), "New");
    EXPECT_TRUE(friends.getList().at(1).isUserOnlineBusy());
    EXPECT_EQ(friends.getList().at(2).getStatus(), Friend::nSTATUS_ONLINE);
}

TEST_F(Identity, FriendsAreAddedByProfileOrByOutsideId) {
    lounge.receive(reply::AddFriend({.user = {.internalID = 9}}));
    EXPECT_EQ(lounge.takeSent(), Sent{request::RequestUserProfile(9)});
    lounge.receive(reply::UserProfile({.userProfileID = 9, .displayName = "Cy", .externalID = "cy", .platformID = 1}));

    // "cy" is the outside id that profile 9 has just brought, so that friend is kept and takes the
    // name "Cyril". "di" matches nobody and is therefore sent on to be added.
    friends.friendsOK(std::vector<FacebookFriend>{{"Cyril", "cy"}, {"Di", "di"}});
    EXPECT_EQ(friends.getList().at(9).getName(), "Cyril");
    EXPECT_EQ(lounge.takeSent(), Sent{request::AddExternalFriends(1, {"di"})});

    // Two new ids answer a single outside id. They are paired by position, so 10 belongs to "di",
    // and 11, having no partner, is not added.
    lounge.receive(reply::ExternalFriendsAdded(1, {"di"}, {10, 11}));
    EXPECT_EQ(friends.getList().at(10).getName(), "Di");
    EXPECT_TRUE(friends.getList().at(10).isFriendExternal());
    EXPECT_FALSE(friends.hasFriend(11));
}

} // namespace
} // namespace quorvel
