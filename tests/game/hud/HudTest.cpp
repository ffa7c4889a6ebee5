/*
 * Runs the in-game display as a player and a match controller would, and checks its timer, chat,
 * cue panel, ball rails and profile overlay. The fixture keeps one display and switches it off and
 * on for each match, which is when it takes up the arcade mode and the feature flags. Chat comes
 * in through cannedChat with a sender's id, or goes out through taps on the picker. Most results
 * are read back from named nodes after stepping time, since bubbles, sounds and rolling balls need
 * frames to appear or end.
 */
#include "game/hud/InGameHudView.h"

#include "../ui/UiTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/ScrollView.h"
#include "game/chat/EmojiNavigation.h"
#include "game/cues/StarCueView.h"
#include "game/gameover/GamePlayerProfileOverlayView.h"
#include "game/hud/GameOverlayManager.h"
#include "game/hud/rails/BallRailView.h"
#include "game/hud/rails/BottomRailView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/network/MessagePropegator2.h"
#include "game/profile/AvatarLibrary.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The head-up display of a match between ids 7 and 8.
class Hud : public UiTest {
protected:
    // The emoji flag and both player records are in place before the first match starts. Later
    // tests that change a flag call startMatch again to make it count.
    Hud() {
        features().m_emojiOn = true;
        applicationModel().PlayerData = record("7", "Ada");
        applicationModel().OpponentData = record("8", "Bella");
        startMatch();
    }

    // Leaves the picture unset, so a record is one without an avatar unless a test adds it.
    static std::shared_ptr<vOPlayerData> record(std::string id, std::string name) {
        return std::make_shared<vOPlayerData>(vOPlayerData{.UserId = std::move(id), .PlayerName = std::move(name)});
    }

    /// The scene stays loaded between matches: each begins by switching the display on again.
    void startMatch(bool arcade = false) {
        // The mode is set before the display is switched on. An existing display is switched off
        // first, because only a change from off to on begins a new match.
        InGameHudView::SetArcadeMode(arcade);
        if (hud)
            hud->setActive(false);
        else
            hud = Template("InGameHud").instantiate<InGameHudView>();
        hud->setActive(true);
        Application::stepFrames(2);
    }

    Ref<SceneObject> find(std::string_view name) const { return hud->object()->findChild(name); }
    bool shown(std::string_view name) const { return find(name)->isActiveInHierarchy(); }
    std::string phraseOf(std::string_view bubble) const { return find(bubble)->get("phrase").text(); }

    Ref<InGameHudView> hud;
};

TEST_F(Hud, ATurnEmptiesItsRingAndTicksThroughItsLastSeconds) {
    const auto ring = [this] { return find("Ring")->get("fill").real(); };
    const auto ticking = [] { return AudioManager::Instance().IsAudioPlaying("sfx_ticktock"); };
    // Of 20 s, 10 leave the ring at half. At 15.2 s the ticking is on for the last seconds, and at
    // 20.2 s it has stopped and the ring is empty. The tolerance of 0.01 equals 0.2 s of this
    // turn, enough for the length of a frame.
    hud->StartTimerPlayer(20);
    Application::stepSeconds(10);
    EXPECT_NEAR(ring(), 0.5F, 0.01F);
    EXPECT_FALSE(ticking());
    Application::stepSeconds(5.2);
    EXPECT_TRUE(ticking());
    Application::stepSeconds(5);
    EXPECT_FALSE(ticking());
    EXPECT_NEAR(ring(), 0, 0.01F);
}

TEST_F(Hud, ShowsTheOpponentsChatForThreeSecondsUnlessMuted) {
    hud->cannedChat(8, static_cast<int>(EmojiId::Thanks));
    Application::step();
    EXPECT_TRUE(shown("OpponentBubble"));
    EXPECT_EQ(phraseOf("OpponentBubble"), "Thanks!");
    // 2.9 s and then 3.1 s bracket the 3 s that a bubble stays up.
    Application::stepSeconds(2.9);
    EXPECT_TRUE(shown("OpponentBubble"));
    Application::stepSeconds(0.2);
    EXPECT_FALSE(shown("OpponentBubble"));

    // The mute switch lies in the picker, so the picker is opened first. From then on the
    // opponent's items are dropped and not kept for later.
    tap(find("Chat"));
    tap(find("MuteChat"));
    hud->cannedChat(8, static_cast<int>(EmojiId::Thanks));
    Application::step();
    EXPECT_FALSE(shown("OpponentBubble"));
}

TEST_F(Hud, AChatItemSoundsOnlyAsThePictureThatShowsIt) {
    // Goes through the loaded clips and keeps the names of those now playing. The result is a
    // sorted set, which set_difference below relies on.
    const auto playing = [] {
        std::set<std::string> names;
        for (const AudioClip& clip : AudioClip::all())
            if (AudioManager::Instance().IsAudioPlaying(clip.name()))
                names.insert(clip.name());
        return names;
    };
    // Lists the picture components in a bubble. A phrase gives an empty list.
    const auto pictures = [this](std::string_view bubble) {
        std::vector<EmojiId> shown;
        for (const auto& picture : find(bubble)->componentsInChildren<EmojiNavigation>())
            shown.push_back(picture->GetEmojiId());
        return shown;
    };
    struct Case {
        EmojiId item;
        bool isPicture;
        std::set<std::string> heard;
    };
    // A phrase is words alone; the idle special emoji stands in for no base and has no sound of its own.
    const Case cases[] = {{EmojiId::Thanks, false, {}},
                          {EmojiId::Thessamir_Char3_Idle, true, {}},
                          {EmojiId::Angry, true, {"sfx_emoji_5"}},
                          {EmojiId::Thessamir_Char1_Intimidating, true, {"sfx_emoji_5"}}};
    // Id 8 is the opponent and 7 the player, so each item is tried in both bubbles.
    for (const auto& [sender, bubble] : {std::pair{8, "OpponentBubble"}, std::pair{7, "OwnBubble"}}) {
        for (const auto& [item, isPicture, heard] : cases) {
            // Longer than the 3 s of a bubble, so the item before has gone. Sounds that still play
            // for another reason are in before and are taken off, which leaves only what this item
            // started.
            Application::stepSeconds(4);
            const auto before = playing();
            hud->cannedChat(sender, static_cast<int>(item));
            Application::step();
            std::set<std::string> started;
            std::ranges::set_difference(playing(), before, std::inserter(started, started.end()));
            EXPECT_EQ(started, heard) << "item " << static_cast<int>(item) << " in " << bubble;
            EXPECT_EQ(pictures(bubble), isPicture ? std::vector{item} : std::vector<EmojiId>{})
                << "item " << static_cast<int>(item) << " in " << bubble;
        }
    }
}

TEST_F(Hud, SendsOneOwnItemAtATime) {
    tap(find("Chat"));
    ASSERT_TRUE(shown("ChatPicker"));
    // Choosing an item closes the picker and shows the item in the player's own bubble without
    // waiting for a reply.
    tap(find("ChatItem12"));
    EXPECT_FALSE(shown("ChatPicker"));
    EXPECT_TRUE(shown("OwnBubble"));
    EXPECT_EQ(phraseOf("OwnBubble"), "Thanks!");
    // Until the own bubble has played, the button does nothing.
    tap(find("Chat"));
    EXPECT_FALSE(shown("ChatPicker"));
    Application::stepSeconds(3);
    EXPECT_FALSE(shown("OwnBubble"));
    tap(find("Chat"));
    EXPECT_TRUE(shown("ChatPicker"));
}

TEST_F(Hud, ChatIsBackInTheMatchAfterAnArcadeGame) {
    // Arcade mode hides the chat button and also drops items that still come in. The second
    // startMatch shows that the mode does not stick to the display that both games share.
    startMatch(true);
    EXPECT_FALSE(shown("Chat"));
    hud->cannedChat(8, static_cast<int>(EmojiId::Thanks));
    Application::step();
    EXPECT_FALSE(shown("OpponentBubble"));

    startMatch();
    EXPECT_TRUE(shown("Chat"));
    hud->cannedChat(8, static_cast<int>(EmojiId::Thanks));
    Application::step();
    EXPECT_TRUE(shown("OpponentBubble"));
}

TEST_F(Hud, DropsChatWhileTheEmojiAreSwitchedOff) {
    features().m_emojiOn = false;
    // The flag alone is not enough; the display is started again so that it takes the new value.
    // Incoming items are then dropped as well, while the cue button is there to use.
    startMatch();
    EXPECT_FALSE(shown("Chat"));
    EXPECT_TRUE(shown("CueButton"));
    hud->cannedChat(8, static_cast<int>(EmojiId::Thanks));
    Application::step();
    EXPECT_FALSE(shown("OpponentBubble"));
}

TEST_F(Hud, FitsTheEquippedCuesSpecialEmojiAtEveryOpening) {
    features().m_specialEmojis = true;
    // The result is not used. The call is there to have the provider in place before the cue stats
    // come in.
    ProductProvider::getProductProvider();
    MessagePropegator2::CueStats({.cues = {{.cueID = 401, .rarity = 1}, {.cueID = 1, .rarity = 1}}});
    Inventory& inventory = Inventory::getInventory();
    inventory.addCue(401, 1);
    inventory.addCue(1, 1);
    const auto angry = [this] { return find("ChatItem5")->component<EmojiNavigation>()->GetEmojiId(); };
    // The special cue, a plain one, and the special one again.
    std::vector<EmojiId> fitted;
    // Going back to 401 matters: a picker that replaced its emoji only once would pass the first
    // two openings and fail the third. The tap outside closes the picker, so the next tap on the
    // button opens it again.
    for (const std::int64_t cue : {401, 1, 401}) {
        inventory.setEquippedCue(inventory.findCue(cue));
        tap(find("Chat"));
        fitted.push_back(angry());
        tap(find("Outside"));
    }
    EXPECT_THAT(fitted, ElementsAre(EmojiId::Thessamir_Char1_Intimidating, EmojiId::Angry,
                                    EmojiId::Thessamir_Char1_Intimidating));
}

TEST_F(Hud, LocksASpecialEmojiUntilItsCueLevel) {
    features().m_specialEmojis = true;
    ProductProvider::getProductProvider();
    MessagePropegator2::CueStats({.cues = {{.cueID = 403, .rarity = 4}}});
    Inventory& inventory = Inventory::getInventory();
    inventory.addCue(403, 1);
    // One level below what the item needs. The special emoji is shown in its place all the same,
    // but tapping it neither closes the picker nor sends anything.
    inventory.findCue(403)->setLevel(2);
    inventory.setEquippedCue(inventory.findCue(403));
    tap(find("Chat"));
    // Cry's special needs level 3.
    const auto cry = find("ChatItem4");
    EXPECT_EQ(cry->component<EmojiNavigation>()->GetEmojiId(), EmojiId::Thessamir_Char3_Sad);
    tap(cry);
    EXPECT_TRUE(shown("ChatPicker"));
    EXPECT_FALSE(shown("OwnBubble"));

    tap(find("Outside"));
    // Level 3 itself is enough. The picker is closed and opened again around the change, and the
    // same item can now be sent.
    inventory.findCue(403)->setLevel(3);
    tap(find("Chat"));
    tap(cry);
    EXPECT_FALSE(shown("ChatPicker"));
    EXPECT_TRUE(shown("OwnBubble"));
}

TEST_F(Hud, CuePanelListsTheOwnedCuesRankedAndSortsThemByLevel) {
    features().m_emojiOn = false;
    startMatch();
    ProductProvider::getProductProvider();
    MessagePropegator2::CueStats({.cues = {{.cueID = 401, .rarity = 3}, {.cueID = 402, .rarity = 3}}});
    Inventory& inventory = Inventory::getInventory();
    // Level 7 lights one of three stars and level 15 lights all three, so the cards differ in rank
    // as well as in level.
    for (const auto& [cue, level] : {std::pair{401, 7}, std::pair{402, 15}}) {
        inventory.addCue(cue, 1);
        inventory.findCue(cue)->setLevel(level);
    }
    inventory.setEquippedCue(inventory.findCue(401));
    tap(find("CueButton"));
    // Describes each visible card in one line: "7 1/3 in use" is level 7 with one of three stars
    // lit, on the equipped cue. Cards that are not active are skipped, so the list matches what
    // the player sees, in its order.
    const auto cards = [this] {
        std::vector<std::string> shown;
        for (const auto& card : find("Cards")->component<ScrollView>()->content()->children()) {
            if (!card->isActiveInHierarchy())
                continue;
            int places = 0;
            int lit = 0;
            for (const auto& star : card->componentsInChildren<StarCueView>()) {
                ++places;
                lit += star->object()->findChild("Lit")->isActiveInHierarchy() ? 1 : 0;
            }
            shown.push_back(fmt::format("{} {}/{}{}", textOf(card, "Level"), lit, places,
                                        card->findChild("InUse")->isActiveInHierarchy() ? " in use" : ""));
        }
        return shown;
    };
    EXPECT_THAT(cards(), ElementsAre("7 1/3 in use", "15 3/3"));
    // The first tap sorts from the highest level down, and the next turns the order round.
    tap(find("Sort"));
    EXPECT_THAT(cards(), ElementsAre("15 3/3", "7 1/3 in use"));
    tap(find("Sort"));
    EXPECT_THAT(cards(), ElementsAre("7 1/3 in use", "15 3/3"));

    // The card is found by its level because sorting moves the cards. Using it equips cue 402 and
    // closes the panel.
    for (const auto& card : find("Cards")->component<ScrollView>()->content()->children())
        if (textOf(card, "Level") == "15")
            tap(card->findChild("Use"));
    EXPECT_EQ(inventory.getEquippedCue()->getCueID(), 402);
    EXPECT_FALSE(find("CueListOverlay")->isActiveInHierarchy());
}

TEST_F(Hud, BottomRailForgetsTheBallsOfAnEarlierRack) {
    const Ref<BottomRailView> rail = hud->object()->componentInChildren<BottomRailView>(Search::All);
    // The rail is hidden in the same frame in which the balls were added. The 3 s that follow
    // would let a ball still on its way arrive, and none may.
    for (const int ball : {3, 11, 5})
        hud->AddBallToBottomRail(ball);
    hud->HideBottomRail();
    Application::stepSeconds(3);
    EXPECT_THAT(rail->baggedBalls(), IsEmpty());

    // Gives 1 to 15 and at last 16 % 16 = 0. The 0 is not kept, so the rail ends with 15 balls and
    // 15 as its last. Balls 3, 5 and 11 are taken again, although the earlier rack had them.
    for (int ball = 1; ball <= 16; ++ball)
        hud->AddBallToBottomRail(ball % 16);
    Application::stepSeconds(20);
    EXPECT_EQ(rail->baggedBalls().size(), 15U);
    EXPECT_EQ(rail->baggedBalls().back(), 15);
}

TEST_F(Hud, PlayerRailsHoldSevenBallsUntilTheyAreReset) {
    const auto rails = hud->object()->componentsInChildren<BallRailView>(Search::All);
    ASSERT_EQ(rails.size(), 2U);
    // Eight balls are offered and the eighth is dropped. The opponent's rail is filled separately,
    // so its ball 9 does not count against the player's seven.
    for (int ball = 1; ball <= 8; ++ball)
        hud->AddBallToPlayerRail(ball);
    hud->AddBallToOpponentRail(9);
    Application::step();
    EXPECT_THAT(rails[0]->baggedBalls(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(rails[1]->baggedBalls(), ElementsAre(9));
    hud->ResetBallRails();
    Application::step();
    EXPECT_THAT(rails[0]->baggedBalls(), IsEmpty());
    EXPECT_THAT(rails[1]->baggedBalls(), IsEmpty());
    // Ball 3 was on this rail before the reset. It is accepted again, so the reset clears the
    // memory of the balls and not just their pictures.
    hud->AddBallToPlayerRail(3);
    EXPECT_THAT(rails[0]->baggedBalls(), ElementsAre(3));
}

TEST_F(Hud, ProfileShowsTheRecordAskedForWithOrWithoutAPicture) {
    const Ref<GamePlayerProfileOverlayView> profile =
        hud->object()->componentInChildren<GamePlayerProfileOverlayView>(Search::All);
    // First a record with a picture, then a new one without. The profile must change to the second
    // record even though there is no picture to load, and it has to open again after Hide.
    applicationModel().OpponentData->PlayerSpriteImage = AvatarLibrary::getAvatarLibrary().getAvatar(3);
    hud->OpenOpponentAvatarProfile();
    EXPECT_EQ(profile->shownPlayer(), applicationModel().OpponentData);

    profile->Hide();
    applicationModel().OpponentData = record("9", "Cleo");
    hud->OpenOpponentAvatarProfile();
    EXPECT_EQ(profile->shownPlayer(), applicationModel().OpponentData);
    EXPECT_TRUE(profile->isActiveInHierarchy());
}

} // namespace
} // namespace quorvel
