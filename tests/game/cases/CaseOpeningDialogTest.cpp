/*
 * Plays the case opening dialogs frame by frame and checks their cards, summary, reward claim,
 * music and sounds. A test opens a dialog through the fixture, taps, skips or closes it, and lets
 * time pass between the steps for the animations. Two records show the outcome: trace receives
 * "claimed" when the dialog's callback runs, and trails receives the texts of the gold sent flying
 * to the counter.
 */
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/animation/LootCardAnimationView.h"
#include "game/cases/animation/LootCaseAnimationView.h"
#include "game/cases/dialogs/LootBoxOpeningDialogView.h"
#include "game/cues/cards/CueCardLiteView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/Wallet.h"
#include "game/ui/UiTest.h"
#include "game/ui/sound/AudioManager.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using enum LocalEvents;

// Makes separate but equal rewards of 2500 gold, so the tests can count cards without caring which
// one comes out first.
RecordList<vOAnimationData> cards(int count) {
    RecordList<vOAnimationData> list;
    for (int index = 0; index < count; ++index) {
        auto card = std::make_shared<vOAnimationData>();
        card->RewardType = TypeIcon::gold;
        card->RewardAmount = 2500;
        list.push_back(card);
    }
    return list;
}

// Listens to the animation signals from the start and keeps just those that send gold to the
// counter, so a test can tell when the gold leaves and how often.
class CaseOpeningDialogTest : public UiTest, public Tracked {
protected:
    CaseOpeningDialogTest() {
        applicationModel().BroadCastAnimationSignalAction.add(this, [this](const AnimationSignal& signal) {
            if (signal.EventType == AnimationEventFlyGoldTowards)
                trails.push_back(signal.Payload->text());
        });
    }

    // Opens the dialog by the manager's method for its id and gives it two seconds, so that it has
    // made its cards and reached its waiting state. The result is null if the dialog did not open,
    // which is why most tests assert it first.
    Ref<LootBoxOpeningDialogView> open(DialogId id, int count) {
        // Set on every call, to false as well, because some tests open both kinds of dialog in
        // turn and the flag would stay from the round before.
        features().m_isZorvenleagueOn = id == DialogId::LootBoxOpeningDialogZorvenleague;
        if (id == DialogId::ClaimDailyRewardsDialog)
            dialogs->OpenLootBoxOpeningDailyReward(cards(count), CueCategory::Common, note("claimed"));
        else if (id == DialogId::LootBoxOpeningDialog)
            dialogs->OpenLootBoxOpeningDialog(cards(count), {}, CueCategory::Rare, 3, note("claimed"));
        else
            dialogs->OpenLootBoxOpeningDialogZorvenleague(cards(count), {}, CueCategory::Rare, 3, note("claimed"));
        wait(2);
        return dialogs->findDialog(id).as<LootBoxOpeningDialogView>();
    }
    // Steps whole frames until the time is reached, so it may run up to one frame longer than
    // asked.
    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds)
            Application::step();
    }
    // The three seconds let a card finish coming out before the next tap.
    static void tapAndWait(const Ref<LootBoxOpeningDialogView>& dialog) {
        dialog->OnClickedTapReceiver();
        wait(3);
    }

    std::vector<std::string> trails;
};

TEST_F(CaseOpeningDialogTest, EachTapBringsOutOneCardAndTheTapAfterTheLastShowsTheSummary) {
    for (const DialogId id : {DialogId::LootBoxOpeningDialog, DialogId::LootBoxOpeningDialogZorvenleague}) {
        // The first round leaves "claimed" behind, which would fail the second round's check that
        // nothing is claimed before the close.
        trace.clear();
        const auto dialog = open(id, 3);
        ASSERT_TRUE(dialog) << nameOf(id);
        EXPECT_EQ(dialog->GetLootCaseAnimationView()->AnimationState, 1);
        // With three cards the taps leave 2, 1 and 0. The tap that brings out the last card does
        // not show the summary yet; that takes a fourth.
        for (const std::size_t left : {2U, 1U, 0U}) {
            tapAndWait(dialog);
            EXPECT_EQ(dialog->cardsLeft(), left) << dialog->GetLootCaseAnimationView()->AnimationState;
            EXPECT_FALSE(dialog->didShowSummary());
        }
        tapAndWait(dialog);
        EXPECT_TRUE(dialog->didShowSummary());
        EXPECT_EQ(trace, "");
        dialog->OnClose();
        Application::step();
        EXPECT_EQ(trace, "claimed") << nameOf(id);
        EXPECT_FALSE(dialogs->findDialog(id));
    }
}

// The rise is a card's height inside its container, and it differs between the dialogs: 155
// against 65.46633. The containers are placed to make up for the difference, so changing a rise
// without its container would move the cards on the screen.
TEST_F(CaseOpeningDialogTest, EachDialogRaisesItsCardsByItsOwnRiseAndItsContainerMakesUpForIt) {
    const struct {
        DialogId id;
        float rise;
    } dialogsAndRises[] = {{DialogId::LootBoxOpeningDialog, 155.0F},
                           {DialogId::LootBoxOpeningDialogZorvenleague, 65.46633F},
                           {DialogId::ClaimDailyRewardsDialog, 65.46633F}};
    std::optional<Vec2> shownAt;
    for (const auto& [id, rise] : dialogsAndRises) {
        const auto dialog = open(id, 2);
        ASSERT_TRUE(dialog) << nameOf(id);
        const Ref<SceneObject> container = dialog->object()->findChild("Rewards");
        ASSERT_EQ(container->children().size(), 2U) << nameOf(id);
        for (const Ref<SceneObject>& card : container->children()) {
            EXPECT_NEAR(card->localPosition().x, 0, 1e-3) << nameOf(id);
            EXPECT_NEAR(card->localPosition().y, rise, 1e-3) << nameOf(id);
        }
        // Every dialog shows its cards at one place on the screen.
        const Vec2 at = container->child(0)->worldPosition();
        // Each dialog is compared with the one before it; the first has nothing to compare with
        // and just sets the place.
        if (shownAt) {
            EXPECT_NEAR(at.x, shownAt->x, 1e-2) << nameOf(id);
            EXPECT_NEAR(at.y, shownAt->y, 1e-2) << nameOf(id);
        }
        shownAt = at;
        dialog->OnClose();
        Application::step();
    }
}

TEST_F(CaseOpeningDialogTest, SkipGoesToTheSummaryAndOnlyTheCloseClaims) {
    const auto dialog = open(DialogId::LootBoxOpeningDialogZorvenleague, 4);
    dialog->OnClickedSkip();
    wait(1);
    EXPECT_TRUE(dialog->didShowSummary());
    // Once the summary is up, more taps and skips must neither claim the reward nor close the
    // dialog.
    dialog->OnClickedTapReceiver();
    dialog->OnClickedSkip();
    wait(1);
    EXPECT_EQ(trace, "");
    dialog->OnClose();
    // No frame is stepped after the close, so the claim has to happen within OnClose itself.
    EXPECT_EQ(trace, "claimed");
}

// The cards that a skip hides are never seen again: they go while the skip waits, not with the dialog.
TEST_F(CaseOpeningDialogTest, ASkipGivesBackTheHiddenCardsBeforeTheSummaryAndTheSummaryKeepsThemAll) {
    const auto dialog = open(DialogId::LootBoxOpeningDialog, 4);
    tapAndWait(dialog);
    // Counts inactive cards too, so a card that was merely hidden would still be counted.
    const auto cardsMade = [&dialog] {
        return dialog->object()->componentsInChildren<LootCardAnimationView>(Search::All).size();
    };
    EXPECT_EQ(cardsMade(), 4U);
    dialog->OnClickedSkip();
    wait(1);
    EXPECT_TRUE(dialog->didShowSummary());
    // One card had come out by the tap before the skip; the three still hidden are gone, which
    // takes the count from 4 to 1. The summary has cards of its own and still shows all four.
    EXPECT_EQ(cardsMade(), 1U);
    EXPECT_EQ(dialog->object()->findChild("LootSummary")->componentsInChildren<CueCardLiteView>().size(), 4U);
    dialog->OnClickedTapReceiver();
    dialog->OnClose();
    EXPECT_EQ(trace, "claimed");
}

// The summary's cards are made after the dialog's first frames, but show the gold as it was when the case opened; a
// skip in the first frame, before any was made, still shows every one of them.
TEST_F(CaseOpeningDialogTest, TheSummaryShowsEveryRewardWithTheGoldOfTheMomentTheCaseOpened) {
    Wallet::getWallet().setBalance(static_cast<std::int16_t>(CurrencyType::Chips), 4200);
    features().m_isZorvenleagueOn = true;
    dialogs->OpenLootBoxOpeningDialogZorvenleague(cards(3), {}, CueCategory::Rare, 3, note("claimed"));
    Ref<LootBoxOpeningDialogView> dialog;
    // Steps one frame at a time, five at most, to catch the dialog while it is still making cards.
    // The fixture's open would wait two seconds and miss that moment.
    for (int frame = 0; frame < 5 && !(dialog && dialog->isMakingCards()); ++frame) {
        Application::step();
        dialog = dialogs->findDialog(DialogId::LootBoxOpeningDialogZorvenleague).as<LootBoxOpeningDialogView>();
    }
    ASSERT_TRUE(dialog && dialog->isMakingCards());
    const auto summary = dialog->object()->findChild("LootSummary");
    EXPECT_TRUE(summary->componentsInChildren<CueCardLiteView>(Search::All).empty());
    // Changes the balance between the opening and the making of the summary, so that a summary
    // reading the wallet late would show 9,900 instead of 4,200.
    Wallet::getWallet().setBalance(static_cast<std::int16_t>(CurrencyType::Chips), 9900);
    dialog->OnClickedSkip();
    wait(1);
    EXPECT_FALSE(dialog->isMakingCards());
    // A skip brings no card out, so all three still count as left although the summary shows them.
    EXPECT_EQ(dialog->cardsLeft(), 3U);
    const auto shown = summary->componentsInChildren<CueCardLiteView>();
    ASSERT_EQ(shown.size(), 3U);
    for (const auto& card : shown)
        EXPECT_EQ(card->object()->findChild("Coins")->componentInChildren<Text>()->text(), "4,200");
    dialog->OnClose();
    EXPECT_EQ(trace, "claimed");
}

TEST_F(CaseOpeningDialogTest, AMutedPlayerStaysMuted) {
    // Muted once for both dialogs, so the second round also starts from what the first one left.
    // With one card, the first tap brings it out and the second shows the summary, so the volume
    // is checked after a complete opening.
    AudioManager::Instance().SetBgmVolume(0);
    for (const DialogId id : {DialogId::LootBoxOpeningDialog, DialogId::ClaimDailyRewardsDialog}) {
        const auto dialog = open(id, 1);
        tapAndWait(dialog);
        tapAndWait(dialog);
        dialog->OnClose();
        Application::step();
        EXPECT_EQ(AudioManager::Instance().BgmVolume(), 0) << nameOf(id);
    }
}

TEST_F(CaseOpeningDialogTest, TheDailyRewardOpensOnItsOwnAndSendsItsGoldToTheCounterAtClose) {
    const auto dialog = open(DialogId::ClaimDailyRewardsDialog, 1);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetLootCaseAnimationView()->AnimationState, 1);
    tapAndWait(dialog);
    tapAndWait(dialog);
    // Neither the card nor the summary sends the gold; it leaves within the call to OnClose, once
    // for the single reward.
    EXPECT_TRUE(trails.empty());
    dialog->OnClose();
    ASSERT_EQ(trails.size(), 1U);
    EXPECT_EQ(nlohmann::json::parse(trails.front()),
              nlohmann::json::parse(R"({"type":"gold","message":"You received 2,500 Gold"})"));
    // Comparing parsed JSON ignores the order of the keys, so this checks that the text itself
    // begins with "type": the brace and the quote take places 0 and 1, and the key starts at 2.
    EXPECT_EQ(trails.front().find("type"), 2U);
    EXPECT_EQ(trace, "claimed");
}

// The music has to be put right however the dialog ends, so each round ends it another way: by the
// dialog itself, by closing all dialogs or by a flush.
TEST_F(CaseOpeningDialogTest, AFullScreenOpeningEndsItsMusicAndGivesTheMenuItsOwnBackHoweverItGoes) {
    using Ending = std::function<void(DialogManager&, LootBoxOpeningDialogView&)>;
    const std::pair<std::string_view, Ending> endings[] = {
        {"its close", [](DialogManager&, LootBoxOpeningDialogView& dialog) { dialog.OnClose(); }},
        {"CloseAllDialog", [](DialogManager& manager, LootBoxOpeningDialogView&) { manager.CloseAllDialog(); }},
        {"a flush", [](DialogManager& manager, LootBoxOpeningDialogView&) { manager.CloseAllAndFlush(); }},
    };
    constexpr std::string_view openingMusic = "bgm_caseopeningsequence_loop";
    AudioManager& audio = AudioManager::Instance();
    for (const auto& [way, end] : endings) {
        SCOPED_TRACE(way);
        // Starts each round with the menu's music, so that its silence during the opening is the
        // dialog's doing.
        audio.PlayMenuBGM();
        const auto dialog = open(DialogId::LootBoxOpeningDialogZorvenleague, 1);
        ASSERT_TRUE(dialog);
        wait(3);
        EXPECT_TRUE(audio.IsAudioPlaying(openingMusic));
        EXPECT_FALSE(audio.IsAudioPlaying(AudioManager::m_defaultBGM));
        end(*dialogs, *dialog);
        wait(1);
        EXPECT_FALSE(audio.IsAudioPlaying(openingMusic));
        EXPECT_TRUE(audio.IsAudioPlaying(AudioManager::m_defaultBGM));
    }
}

// The closed case glitters in a loop while it waits for its first tap: the loop ends with the dialog, whichever way it
// goes, and over the home screen nothing glitters on.
TEST_F(CaseOpeningDialogTest, AWaitingCaseEndsItsGlitterHoweverItsDialogGoes) {
    using Ending = std::function<void(DialogManager&, LootBoxOpeningDialogView&)>;
    const std::pair<std::string_view, Ending> endings[] = {
        {"its close", [](DialogManager&, LootBoxOpeningDialogView& dialog) { dialog.OnClose(); }},
        {"CloseDialog",
         [](DialogManager& manager, LootBoxOpeningDialogView& dialog) { manager.CloseDialog(dialog.m_dialog_id); }},
        {"CloseAllDialog", [](DialogManager& manager, LootBoxOpeningDialogView&) { manager.CloseAllDialog(); }},
        {"a flush", [](DialogManager& manager, LootBoxOpeningDialogView&) { manager.CloseAllAndFlush(); }},
    };
    constexpr std::string_view glitter = "sfx_case_shimmer_loop";
    const AudioManager& audio = AudioManager::Instance();
    // Three dialogs and four endings make twelve rounds. None of them taps the case, since the
    // glitter belongs to the wait for the first tap.
    for (const DialogId id : {DialogId::LootBoxOpeningDialog, DialogId::LootBoxOpeningDialogZorvenleague,
                              DialogId::ClaimDailyRewardsDialog})
        for (const auto& [way, end] : endings) {
            SCOPED_TRACE(fmt::format("{} by {}", nameOf(id), way));
            const auto dialog = open(id, 2);
            ASSERT_TRUE(dialog);
            // Without this the check after the ending would also pass for a dialog that never
            // started the loop.
            ASSERT_TRUE(audio.IsAudioPlaying(glitter));
            end(*dialogs, *dialog);
            wait(1);
            EXPECT_FALSE(dialogs->findDialog(id));
            EXPECT_FALSE(audio.IsAudioPlaying(glitter));
        }
}

} // namespace
} // namespace quorvel
