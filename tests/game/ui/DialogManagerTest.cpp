/*
 * Drives a DialogManager through requests and closings, and checks which dialogs show, in what
 * order, and which callbacks run. Templates registered under the dialogs' names hold just a small
 * script, whose mark tells which request's content it was given. Tests read the screen through
 * shown(), which steps a frame before it looks, so a call to it is part of the sequence. The trace
 * holds the callbacks' words in the order they ran, and the live count reveals trees that exist
 * without being shown. A second fixture puts screens under the dialog layer to see them switched
 * off and on.
 */
#include "UiTest.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "platform/Preferences.h"

namespace quorvel {
namespace {

using enum DialogId;

/// Keeps the one number by which a test knows its request.
class SampleDialog : public BaseDialog,
                     public DialogPresenter_i<LootBoxOpeningContent>,
                     public DialogPresenter_i<PlayerLevelUpContent>,
                     public DialogPresenter_i<InterstitialContent> {
public:
    // The three overloads write to the same mark: a case with cover 2 reads as 2, a level-up to 7
    // as 7. A dialog opened without content keeps 0.
    void present(const LootBoxOpeningContent& content) override { mark = content.LootCaseCoverId; }
    void present(const PlayerLevelUpContent& content) override { mark = content.LevelForLevelUp; }
    void present(const InterstitialContent& content) override { mark = content.DurationStart; }

    SampleDialog() { ++live; }
    // The count falls when the tree is really destroyed, so tests step two frames or more after a
    // close before they expect it lower.
    ~SampleDialog() override { --live; }

    // It has 64 bits because the interstitial puts a time in milliseconds here, which 32 bits
    // can't hold.
    std::int64_t mark = 0;
    /// The trees of sample dialogs that exist, shown or not.
    static inline int live = 0;
};

// Lets the templates name the class by the string in their Script element.
REGISTER_COMPONENT(SampleDialog);

class DialogManagerTest : public UiTest {
protected:
    // The base constructor has already built the layers, but a template is needed only once its
    // dialog is made. Ids left out of this list matter too: the test for a missing template opens
    // two of them.
    DialogManagerTest() {
        for (const DialogId id :
             {LootBoxOpeningDialog, PlayerLevelUpDialog, InterstitialDialog, ClaimDailyRewardsDialog, ProfilesDialog,
              RankupAnimationDialog, LoginDailyRewardsDialog})
            Template::fromText(std::string(nameOf(id)),
                               R"(Node { anchors.fill: parent; Script { type: "SampleDialog" } })");
    }

    // Only what tests tell apart is a parameter: the cover comes back as the mark, the claim as a
    // word in the trace. An empty claim is allowed.
    void openCase(int cover, Action<> claim) {
        dialogs->OpenLootBoxOpeningDialog({}, {}, CueCategory::Rare, cover, std::move(claim));
    }

    /// What is on screen a frame later, from the bottom up.
    static std::string shown() {
        // The frame comes first so that requests and closings made since the last look have taken
        // effect.
        Application::step();
        std::string list;
        // Each entry is the id's number and the mark: "16:1" is the case with cover 1. A dialog
        // made ahead but still hidden isn't listed.
        for (const auto& dialog : findComponents<SampleDialog>())
            list +=
                fmt::format("{}{}:{}", list.empty() ? "" : " ", static_cast<int>(dialog->m_dialog_id), dialog->mark);
        return list;
    }
};

TEST_F(DialogManagerTest, RequestsBehindAShowingDialogAppearOnceAndInOrder) {
    openCase(1, note("first"));
    ASSERT_EQ(shown(), "16:1");
    EXPECT_EQ(dialogs->findDialog(LootBoxOpeningDialog)->object()->size(), Screen::canvasSize());
    openCase(2, note("second"));
    dialogs->OpenPlayerLevelUpDialog({}, 7, note("level"));
    openCase(3, note("third"));
    EXPECT_EQ(shown(), "16:1");

    // Each pair gives the dialog to close and what the next frame must show. Closing by id ends
    // the showing case, not the queued one of the same id; the last, empty text means that nothing
    // is left.
    for (const auto& [closed, next] : {std::pair{LootBoxOpeningDialog, "16:2"},
                                       {LootBoxOpeningDialog, "12:7"},
                                       {PlayerLevelUpDialog, "16:3"},
                                       {LootBoxOpeningDialog, ""}}) {
        dialogs->SafeClose(closed);
        EXPECT_EQ(shown(), next);
    }
    EXPECT_EQ(trace, "first second level third");
}

TEST_F(DialogManagerTest, TwoRequestsForOneIdInOneFrameKeepTheirOwnRewards) {
    openCase(1, note("first"));
    openCase(2, note("second"));
    EXPECT_EQ(shown(), "16:1");
    // Holding the instance sends both closes below to the first dialog, whatever is showing by
    // then.
    const auto first = dialogs->findDialog(LootBoxOpeningDialog);
    first->OnClose();
    first->OnClose(); // Must not reach its successor.
    EXPECT_EQ(shown(), "16:2");
    // The second dialog is still open, so its word must not be there yet.
    EXPECT_EQ(trace, "first");
}

TEST_F(DialogManagerTest, ARequestFromACloseCallbackIsShownNext) {
    // The request arrives while the first entry is being ended, so the queue must take a new entry
    // at that moment and not lose it.
    openCase(1, [this] { openCase(2, {}); });
    // Called for the frame it steps, which brings the first case on screen.
    shown();
    dialogs->SafeClose(LootBoxOpeningDialog);
    EXPECT_EQ(shown(), "16:2");
}

TEST_F(DialogManagerTest, TheQueueSurvivesEveryWayOfClosing) {
    // A main modal shares the queue with cases and level-ups: the two requests after it wait until
    // it has closed.
    dialogs->OpenDialogAsMainModal(RankupAnimationDialog, note("ended"));
    openCase(1, note("claimed"));
    dialogs->OpenPlayerLevelUpDialog({}, 7, {});
    ASSERT_EQ(shown(), "11:0");

    // OpenDialog goes past the queue, so closing this dialog must not move the queue on.
    dialogs->OpenDialog(ProfilesDialog);
    dialogs->CloseDialog(ProfilesDialog);
    EXPECT_EQ(shown(), "11:0");
    dialogs->CloseDialog(RankupAnimationDialog);
    EXPECT_EQ(shown(), "16:1");
    // Ends the showing case, whose word is traced, but not the level-up waiting behind it, which
    // appears next.
    dialogs->CloseAllDialog();
    EXPECT_EQ(shown(), "12:7");
    EXPECT_EQ(trace, "ended claimed");
}

TEST_F(DialogManagerTest, TheDailyClaimShowsAtOnceAndEndsOnlyItsOwnEntry) {
    dialogs->OpenDialogAsMainModal(ProfilesDialog, note("calendar"));
    openCase(1, {});
    shown();
    // The claim doesn't wait behind the case asked for before it; it lies over the calendar at
    // once.
    dialogs->OpenLootBoxOpeningDailyReward({}, CueCategory::Common, note("claim"));
    EXPECT_EQ(shown(), "1:0 36:0");

    // With the claim gone the calendar still holds the queue; the case follows only when that
    // closes as well.
    dialogs->SafeClose(ClaimDailyRewardsDialog);
    EXPECT_EQ(shown(), "1:0");
    dialogs->SafeClose(ProfilesDialog);
    EXPECT_EQ(shown(), "16:1");
    EXPECT_EQ(trace, "claim calendar");
}

TEST_F(DialogManagerTest, ADialogMadeAheadIsTheOneThatOpensAndLastsOnlyWhileForeseen) {
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame)
            Application::step();
    };
    // Asked for: made over frames while hidden, and taken whole by its opening.
    dialogs->MakeAhead(PlayerLevelUpDialog);
    // Making ahead is spread over frames, and twenty are ample for this small tree. It then
    // exists, as live shows, though nothing is on screen.
    frames(20);
    EXPECT_EQ(SampleDialog::live, 1);
    EXPECT_EQ(shown(), "");
    dialogs->OpenPlayerLevelUpDialog({}, 7, note("level"));
    EXPECT_EQ(shown(), "12:7");
    // Still one: the opening took the hidden tree and built no second.
    EXPECT_EQ(SampleDialog::live, 1);
    dialogs->SafeClose(PlayerLevelUpDialog);
    frames(2);
    EXPECT_EQ(SampleDialog::live, 0);

    // Taken before it is finished, it is finished then.
    dialogs->MakeAhead(PlayerLevelUpDialog);
    // No frame passes between the two calls, so the opening meets a tree that is still in the
    // making.
    dialogs->OpenPlayerLevelUpDialog({}, 8, note("again"));
    EXPECT_EQ(shown(), "12:8");
    dialogs->SafeClose(PlayerLevelUpDialog);

    // Dropped: given back.
    dialogs->MakeAhead(InterstitialDialog);
    frames(20);
    dialogs->DropAhead(InterstitialDialog);
    frames(2);
    EXPECT_EQ(SampleDialog::live, 0);

    // Foreseen by the daily claim: the calendar is made while the claim shows, and given back once the claim has
    // closed without it.
    dialogs->OpenLootBoxOpeningDailyReward({}, CueCategory::Common, note("claim"));
    frames(20);
    // One is the showing claim, the other the hidden calendar.
    EXPECT_EQ(SampleDialog::live, 2);
    dialogs->SafeClose(ClaimDailyRewardsDialog);
    // The calendar is kept for a while after the claim, in case it is asked for; forty frames
    // outlast that, where the other checks need two.
    frames(40);
    EXPECT_EQ(SampleDialog::live, 0);
    EXPECT_EQ(trace, "level again claim");
}

TEST_F(DialogManagerTest, TheNextOfAnOpenKindIsMadeWhileItShowsAndIsTheOneThatFollowsIt) {
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame)
            Application::step();
    };
    openCase(1, note("first"));
    openCase(2, note("second"));
    ASSERT_EQ(shown(), "16:1");
    frames(20);
    // The showing case and the hidden one made for the second request.
    EXPECT_EQ(SampleDialog::live, 2);
    EXPECT_EQ(shown(), "16:1");

    dialogs->SafeClose(LootBoxOpeningDialog);
    EXPECT_EQ(shown(), "16:2");
    frames(2);
    // The first tree is gone, and with no request left behind the second, no further one is made.
    EXPECT_EQ(SampleDialog::live, 1);
    dialogs->SafeClose(LootBoxOpeningDialog);
    frames(2);
    EXPECT_EQ(SampleDialog::live, 0);
    EXPECT_EQ(trace, "first second");
}

TEST_F(DialogManagerTest, TheInterstitialKeepsTheTimeOfItsFirstShowing) {
    // Runs one whole showing and returns the start time its dialog was given. The frame stepped by
    // shown() comes before the mark is read.
    const auto startTime = [this] {
        dialogs->OpenInterstitial(std::make_shared<vOShopCardDataV2>(), {}, CueCategory::Epic, 1, 1, {}, note("end"));
        shown();
        const auto time = dialogs->GetDialog<SampleDialog>(InterstitialDialog)->mark;
        dialogs->SafeClose(InterstitialDialog);
        return time;
    };
    // Near 2027, where a float of milliseconds is exact only to about two minutes.
    const std::int64_t now = 1'798'000'000'123;
    // The time ends in 123 so that rounding shows: floats of this size lie 131,072 ms apart, so a
    // start time passed through one would fail the comparison.
    Clock::useSteppedTime(now);
    EXPECT_EQ(startTime(), now);
    EXPECT_EQ(Preferences::getString("COL0_0"), "COL0_0");
    Clock::advance(60);
    // The clock has moved on, yet the second showing gives the time kept from the first.
    EXPECT_EQ(startTime(), now);
    // A time stored as a float under this key is honoured too. 4096 is a power of two, which a
    // float holds exactly.
    Preferences::setFloat("COL0_0_DURATION", 4096);
    EXPECT_EQ(startTime(), 4096);
    EXPECT_EQ(trace, "end end end");
}

TEST_F(DialogManagerTest, AnIdWithoutATemplateClosesByItself) {
    dialogs->OpenDialog(SettingsSubDialog, note("accept"), note("cancel"), note("direct"));
    dialogs->OpenDialogAsMainModal(OptionsSubDialog, note("queued"));
    openCase(1, {});
    // Gives the queued id time to end by itself and free the queue for the case. Of the three
    // callbacks above only "direct" may run, neither accept nor cancel.
    Application::stepFrames(3);
    EXPECT_EQ(trace, "direct queued");
    EXPECT_EQ(shown(), "16:1");
}

/// A full-screen dialog, as the standings, a league opening and a rank-up are.
class CoveringDialog : public SampleDialog {
public:
    // The sole difference from SampleDialog. As a subclass it still appears in shown() and in the
    // live count.
    bool coversScreens() const override { return true; }
};

REGISTER_COMPONENT(CoveringDialog);

/// The dialog layer over a screen and the resource trail, which full-screen dialogs switch off.
class ScreenCoverTest : public DialogManagerTest {
protected:
    // Replaces the plain layer from the base fixture with one whose sceneGroup lists what a
    // covering dialog switches off.
    ScreenCoverTest() {
        for (const DialogId id : {ZorvenleagueDialog, RankupAnimationDialogV2, LootBoxOpeningDialogZorvenleague})
            Template::fromText(std::string(nameOf(id)),
                               R"(Node { anchors.fill: parent; Script { type: "CoveringDialog" } })");
        dialogs->object()->destroy();
        Application::step();
        build(R"(Node {
            Node { id: home; objectName: "Home" }
            ResourceTrailLayer { id: trail }
            DialogLayer { sceneGroup: [home, trail] }
        })");
        // The inherited reference meant the destroyed layer, so it must be set again before a test
        // uses it.
        dialogs = DialogManager::GetInstance();
        Application::step();
    }

    void openLeagueCase(int cover, Action<> claim) {
        dialogs->OpenLootBoxOpeningDialogZorvenleague({}, {}, CueCategory::Rare, cover, std::move(claim));
    }

    // Looks the screen up by name, which finds nothing while the screens are switched off.
    static bool screensShow() { return static_cast<bool>(SceneObject::find("Home")); }
};

TEST_F(ScreenCoverTest, EveryWayOutOfAFullScreenDialogBringsTheScreensBack) {
    using Ending = std::function<void(DialogManager&, const Ref<BaseDialog>&)>;
    // Some endings go through the manager and others through the dialog, so each is handed both.
    const std::vector<std::pair<std::string_view, Ending>> endings{
        {"its own close", [](DialogManager&, const Ref<BaseDialog>& dialog) { dialog->OnClose(); }},
        {"CloseDialog",
         [](DialogManager& manager, const Ref<BaseDialog>&) { manager.CloseDialog(ZorvenleagueDialog); }},
        {"CloseAllDialog", [](DialogManager& manager, const Ref<BaseDialog>&) { manager.CloseAllDialog(); }},
        {"a flush", [](DialogManager& manager, const Ref<BaseDialog>&) { manager.CloseAllAndFlush(); }},
        {"its destruction", [](DialogManager&, const Ref<BaseDialog>& dialog) { dialog->object()->destroy(); }},
    };
    for (const auto& [way, end] : endings) {
        SCOPED_TRACE(way);
        broadcastAnimation(LocalEvents::AnimationEventFlyGoldTowards);
        // Without a trail running beforehand, its absence at the end would prove nothing.
        ASSERT_TRUE(SceneObject::find("GoldTrail"));
        dialogs->OpenDialog(ZorvenleagueDialog);
        // No frame was stepped since the opening: the cover takes hold within the call.
        EXPECT_FALSE(screensShow());
        EXPECT_TRUE(dialogs->AreScreensCovered());
        end(*dialogs, dialogs->findDialog(ZorvenleagueDialog));
        Application::step();
        EXPECT_TRUE(screensShow());
        EXPECT_FALSE(dialogs->AreScreensCovered());
        // The trail that was under way when they went starts afresh.
        EXPECT_FALSE(SceneObject::find("GoldTrail"));
    }
}

TEST_F(ScreenCoverTest, TheScreensComeBackWithTheLastFullScreenDialog) {
    dialogs->OpenDialog(ZorvenleagueDialog);
    dialogs->OpenDialogAsMainModal(RankupAnimationDialogV2, note("ranked"));
    dialogs->OpenDialog(ProfilesDialog);
    EXPECT_EQ(shown(), "26:0 1:0 20:0");
    // Two closings, one of a covering dialog and one of a plain one, leave the league dialog open,
    // and that alone must keep the screens away.
    for (const DialogId closed : {RankupAnimationDialogV2, ProfilesDialog}) {
        dialogs->SafeClose(closed);
        Application::step();
        EXPECT_FALSE(screensShow());
    }
    dialogs->SafeClose(ZorvenleagueDialog);
    EXPECT_TRUE(screensShow());
    EXPECT_EQ(trace, "ranked");
}

TEST_F(ScreenCoverTest, AQueuedFullScreenDialogCoversInItsTurnAfterACloseAll) {
    dialogs->OpenPlayerLevelUpDialog({}, 7, note("level"));
    openLeagueCase(1, note("claimed"));
    ASSERT_EQ(shown(), "12:7");
    // A covering dialog that only waits in the queue must not cover yet.
    EXPECT_TRUE(screensShow());

    dialogs->CloseAllDialog();
    EXPECT_EQ(shown(), "30:1");
    EXPECT_FALSE(screensShow());
    dialogs->SafeClose(LootBoxOpeningDialogZorvenleague);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(screensShow());
    EXPECT_EQ(trace, "level claimed");
}

TEST_F(ScreenCoverTest, AFlushEndsWhatIsShownQueuedAndDeferredAndWhatTheirEndingsAskFor) {
    openLeagueCase(1, [this] {
        // Added without a space, since this is the first word to reach the trace.
        trace += "first";
        // This request is made while the flush runs. It must be ended as well, with its callback,
        // and never appear.
        openLeagueCase(4, note("asked"));
    });
    dialogs->OpenDialogAsMainModal(RankupAnimationDialogV2, note("ranked"));
    ASSERT_EQ(shown(), "30:1");
    openLeagueCase(2, note("deferred"));
    dialogs->OpenDialog(ZorvenleagueDialog);
    ASSERT_FALSE(screensShow());

    dialogs->CloseAllAndFlush();
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(screensShow());
    // "asked" comes straight after "first", ahead of the two requests made before it.
    EXPECT_EQ(trace, "first asked ranked deferred");

    // The queue is free again.
    openLeagueCase(3, note("later"));
    // The flush must leave nothing behind that would hold back a new request.
    EXPECT_EQ(shown(), "30:3");
    EXPECT_FALSE(screensShow());
    dialogs->SafeClose(LootBoxOpeningDialogZorvenleague);
    EXPECT_TRUE(screensShow());
    EXPECT_EQ(trace, "first asked ranked deferred later");
}

} // namespace
} // namespace quorvel
