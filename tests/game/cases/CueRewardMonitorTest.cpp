/*
 * Runs a real CueRewardMonitor against a TestLounge and checks when it asks for cases to be
 * opened, what it credits and which signals it sends back. A test typically feeds in replies,
 * steps the application so that the monitor can act, takes out the requests it sent, and closes
 * the opening dialog in the player's place. Time is part of the input: several tests step whole
 * seconds to reach the point where the monitor gives up waiting. The fixture counts the model's
 * signals, so that a claim answered twice shows up as a count of 2. Static flags and singletons
 * outlive a test, so they are reset by the fixture or put back by the test that changes them.
 */
#include "game/cases/CueRewardMonitor.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/cases/dialogs/LootBoxOpeningDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/support/TestLounge.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/UiTest.h"

namespace quorvel {
namespace {

using enum LocalEvents;
using testing::ElementsAre;

// Frames that grant() steps after the peeks are answered. The tests on the home screen expect the
// first open request to have gone out by the end of them.
constexpr int transferFrames = 250;

// Contents with two slots, 100 of type 1 and 8 of type 3. The peek test relies on that count when
// it expects an animation list of 2.
PeekedCueCaseRecord peeked(std::int64_t id) {
    PeekedCueCaseRecord record{id, 16, 1};
    record.slotList.push_back({1, 0, 100});
    record.slotList.push_back({3, 1, 8, 0, 1});
    return record;
}

/// Slots of cards of rarity 2, 800 gold, cards of rarity 1 and 4 gems, as the lounge may send them.
OpenedCueCaseRecord opened(std::int64_t id) {
    // The slots are deliberately out of display order. Crediting them must add 800 to the gold and
    // 4 to the gems, the totals that the tests compare with.
    OpenedCueCaseRecord record{id, 16, 1};
    record.slotList.push_back({3, 0, 4, 202});
    record.slotList.push_back({1, 1, 800});
    record.slotList.push_back({3, 2, 16, 1});
    record.slotList.push_back({2, 3, 4});
    return record;
}

class CueRewardMonitorTest : public UiTest, public Tracked {
protected:
    // The two flags are static and would carry over from the test before; the tutorial test, for
    // one, leaves HasFTUEReward set. The case manager is fetched before the monitor's node is
    // instantiated, and the listeners are added before the first screen change.
    CueRewardMonitorTest() {
        CueRewardMonitor::OnGameOverOverlay = false;
        CueRewardMonitor::HasFTUEReward = false;
        CueCaseManager::getCueCaseManager();
        monitor = Template::fromText("Monitor", R"(import Tindral
            Node { Script { type: "CueRewardMonitor" } })")
                      .instantiate()
                      ->component<CueRewardMonitor>();
        applicationModel().BroadCastAnimationSignalAction.add(
            this, [this](const AnimationSignal& signal) { ++animations[signal.EventType]; });
        // The comparison adds 1 for a ResourcesUpdate and 0 for other local signals.
        applicationModel().BroadCastLocalAction.add(
            this, [this](const LocalSignal& signal) { resourceUpdates += signal.EventType == ResourcesUpdate; });
        // The monitor holds its requests back outside the home screen, so the tests start there
        // and grant() can lead straight to an opening.
        broadcast(ChangeScreen, {.Name = ScreenNames::MainHomeScreen});
    }

    /// Grants the cases at login, answers their peeks, and lets the monitor take them over.
    void grant(const std::vector<std::int64_t>& ids) {
        // The order matters: the list makes the cases known, then each gets its contents.
        lounge.receive(reply::FreeCueCaseList(ids));
        for (const std::int64_t id : ids)
            lounge.receive(reply::PeekCueCaseContentOK(peeked(id)));
        // Drops what was sent up to here, so that later checks see what the monitor sends during
        // the frames below and after.
        lounge.takeSent();
        for (int frame = 0; frame < transferFrames; ++frame)
            Application::step();
    }
    // Takes the requests out of the lounge as it reads them. A second call therefore reports the
    // ones sent since the first, which is how the tests show that nothing new was asked.
    std::vector<std::int64_t> opensAsked() {
        std::vector<std::int64_t> ids;
        for (const auto& [id] : lounge.takeSent(request::RequestOpenCueCase))
            ids.push_back(id);
        return ids;
    }
    // Empty while no opening dialog is up, so it also serves as the check that none is shown.
    Ref<LootBoxOpeningDialogView> openingDialog() const {
        return dialogs->findDialog(DialogId::LootBoxOpeningDialogZorvenleague).as<LootBoxOpeningDialogView>();
    }
    // The first step lets a received answer become a dialog, the last lets the monitor react to
    // its closing and ask for the next case. A failed ASSERT_TRUE returns from this helper alone,
    // and the calling test goes on.
    void claim() {
        Application::step();
        ASSERT_TRUE(openingDialog());
        openingDialog()->OnClose();
        Application::step();
    }

    // Declared before the monitor, so it is built first and destroyed after it.
    TestLounge lounge;
    Ref<CueRewardMonitor> monitor;
    std::map<LocalEvents, int> animations;
    int resourceUpdates = 0;
};

TEST_F(CueRewardMonitorTest, OrdersCardsByTypeThenRarityAndKeepsRandomSlotsWithoutACue) {
    // The lists run in parallel, one entry per slot: type, order, amount, cue, locked flag and
    // rarity. The third slot is thus 16 cards of cue 1 at rarity 1, the last 5 cards of cue 0 at
    // rarity 1.
    const vOCueCasePayload payload = CueRewardMonitor::payloadOf({5,
                                                                  16,
                                                                  1,
                                                                  {3, 1, 3, 2, 3},
                                                                  {0, 1, 2, 3, 4},
                                                                  {4, 800, 16, 4, 5},
                                                                  {202, 0, 1, 0, 0},
                                                                  {false, false, false, false, false},
                                                                  {2, 0, 1, 0, 1}});

    const auto cards = monitor->GetAnimationList(payload);
    std::vector<std::string> order;
    for (const auto& card : cards)
        order.push_back(card->CommonType + " " + card->CountProgress);
    // Gold comes first, then gems, then cards by rising rarity. The two slots of rarity 1 tie, and
    // the one sent earlier, x16, stays ahead of x5.
    EXPECT_THAT(order, ElementsAre("gold x800", "gem x4", "Common x16", "Common x5", "Uncommon x4"));
    EXPECT_FALSE(payload.IsGoldOnlyCase);
    // The random slot names no cue, so it has no name or picture, but keeps its rarity and amount.
    EXPECT_EQ(cards[3]->CueId, 0);
    EXPECT_TRUE(cards[3]->Name.empty());
    EXPECT_FALSE(cards[3]->FrontCardImage);
    EXPECT_EQ(cards[3]->RewardAmount, 5);
    EXPECT_FALSE(cards[2]->Name.empty());
}

// The table runs from 1 to 5, and values on either side of it are pulled to its nearer end: 0
// becomes 1 and 77 becomes 5.
TEST_F(CueRewardMonitorTest, ARarityOutsideTheTableShowsAsTheNearestInIt) {
    const struct {
        int sent;
        int shown;
    } rarities[] = {{-3, 1}, {0, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {77, 5}};
    for (const auto& [sent, shown] : rarities) {
        // A card's rarity travels as an unsigned byte, so -3 has to be clamped to 0 first; a plain
        // cast would turn it into 253.
        const auto card = static_cast<std::uint8_t>(std::clamp(sent, 0, 255));
        const vOCueCasePayload payload =
            CueRewardMonitor::payloadOf({5, 16, sent, {1, 3}, {0, 1}, {800, 4}, {0, 77}, {false, false}, {card, card}});
        EXPECT_EQ(payload.CueCaseRarity, shown) << sent;
        EXPECT_EQ(payload.CardRarities[0], card) << "a gold slot has no rarity to show";
        // Sorting puts the card behind the gold, so back() is the card slot and its CommonType
        // shows the corrected rarity.
        const auto cards = monitor->GetAnimationList(payload);
        EXPECT_EQ(cards.back()->CommonType, nameOf(nearestCategory(card))) << sent;
        EXPECT_FALSE(cards.back()->CommonType.empty()) << sent;
    }
}

TEST_F(CueRewardMonitorTest, OpensGrantedCasesOneAtATimeAndCreditsEachOnce) {
    // Both cases are ready, yet only 31 may be asked for. Ten more frames without an answer must
    // not bring out 41 either.
    grant({31, 41});
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    for (int frame = 0; frame < 10; ++frame)
        Application::step();
    EXPECT_THAT(opensAsked(), ElementsAre());

    // The credit happens as the answer arrives, before a frame is stepped or a dialog closed. Gold
    // and gems together raise one ResourcesUpdate.
    lounge.receive(reply::OpenCueCaseOK(opened(31)));
    EXPECT_EQ(applicationModel().AcquiredGold, 800);
    EXPECT_EQ(applicationModel().AcquiredGem, 4);
    EXPECT_EQ(resourceUpdates, 1);
    Application::step();
    EXPECT_THAT(opensAsked(), ElementsAre());

    // Closing the dialog is what releases the next case. The gold stays at 800, so the claim does
    // not credit the case again.
    claim();
    EXPECT_THAT(opensAsked(), ElementsAre(41));
    EXPECT_EQ(applicationModel().AcquiredGold, 800);
}

TEST_F(CueRewardMonitorTest, ARefusalFreesTheMonitorAndSendsTheWaitedClaimSignal) {
    // Earmarked twice on purpose: the two waits are settled by one signal, so the count below
    // stays at 1.
    monitor->EarmarkProgressionCompletion();
    monitor->EarmarkProgressionCompletion();
    grant({31, 41});
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    // The refusal sends the signal at once, with no frame in between. Case 41 then opens and is
    // claimed without a second signal, because nothing is earmarked any more.
    lounge.receive(reply::OpenCueCaseFailed(31, 1));
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 1);
    Application::step();
    EXPECT_THAT(opensAsked(), ElementsAre(41));
    lounge.receive(reply::OpenCueCaseOK(opened(41)));
    claim();
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 1);
    EXPECT_FALSE(monitor->isBusy());
}

TEST_F(CueRewardMonitorTest, TheOpeningDialogIsMadeWhileItsAnswerComesAndARefusalGivesItBack) {
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame)
            Application::step();
    };
    // The scene's object count stands in for the dialog. A dialog in waiting adds more than 50
    // objects, and a count within 20 of this one means that it has gone again.
    const std::size_t idle = World::get().objectCount();
    grant({31});
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    frames(10);
    const std::size_t waiting = World::get().objectCount();
    EXPECT_GT(waiting, idle + 50);
    lounge.receive(reply::OpenCueCaseFailed(31, 1));
    frames(2);
    EXPECT_LT(World::get().objectCount(), idle + 20);

    // The answer takes the dialog made for it rather than making another.
    grant({41});
    EXPECT_THAT(opensAsked(), ElementsAre(41));
    frames(10);
    // The same count as in the first wait: the refused dialog left nothing behind that adds to
    // this one.
    EXPECT_EQ(World::get().objectCount(), waiting);
    lounge.receive(reply::OpenCueCaseOK(opened(41)));
    Application::step();
    ASSERT_TRUE(openingDialog());
    // A second dialog would add another fifty objects or more, so staying under 20 shows that the
    // waiting one was used.
    EXPECT_LT(World::get().objectCount(), waiting + 20);
    claim();
    frames(10);
    EXPECT_LT(World::get().objectCount(), idle + 20);
}

// Once a case is on screen, a minute passes without a signal and the claim sends it. With an
// earmark and no case, the minute alone sends it, and a case that turns up later opens normally
// but must not signal again.
TEST_F(CueRewardMonitorTest, ARoomCaseThatNeverComesStillAnswersTheRoomOnceButAShownCaseIsWaitedFor) {
    monitor->EarmarkProgressionCompletion();
    grant({31});
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    lounge.receive(reply::OpenCueCaseOK(opened(31)));
    // The player may look at the cards for as long as they like.
    Application::stepSeconds(60);
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 0);
    claim();
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 1);

    monitor->EarmarkProgressionCompletion();
    Application::stepSeconds(60);
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 2);
    grant({41});
    EXPECT_THAT(opensAsked(), ElementsAre(41));
    lounge.receive(reply::OpenCueCaseOK(opened(41)));
    claim();
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 2);
}

TEST_F(CueRewardMonitorTest, ARoomCaseWhoseContentsNeverComeStillAnswersTheRoom) {
    // Contents can fail to arrive in two ways, by a refusal or by silence; nullopt means that no
    // reply is fed in.
    const std::pair<std::optional<Bytes>, const char*> answers[] = {
        {reply::PeekCueCaseContentFailed(51), "refused"},
        {std::nullopt, "lost"},
    };
    for (const auto& [answer, why] : answers) {
        // Both passes use the same monitor, so the count starts again from zero.
        animations.clear();
        monitor->EarmarkProgressionCompletion();
        lounge.receive(reply::AddUnclaimedCueCase(51));
        ASSERT_EQ(lounge.takeSent(request::PeekCueCaseContents).size(), 1U) << why;
        if (answer)
            lounge.receive(*answer);
        Application::stepSeconds(60);
        EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 1) << why;
        EXPECT_THAT(opensAsked(), ElementsAre()) << why;
        // Logs in again before the next pass, which announces the same case 51 and expects it to
        // be peeked once more.
        lounge.receive(reply::LoungeLoginOK(LoginRecord{}));
    }
}

TEST_F(CueRewardMonitorTest, AnOpeningThatIsNeverAnsweredEndsAndTheNextCaseOpens) {
    monitor->EarmarkProgressionCompletion();
    grant({31, 41});
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    // Brackets the time limit: after 9 seconds the monitor still waits, after 11 it has given up,
    // sent the signal and asked for 41.
    Application::stepSeconds(9);
    EXPECT_TRUE(monitor->isBusy());
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 0);
    Application::stepSeconds(2);
    EXPECT_EQ(animations[AnimationEventRewardClaimForFullCompletionOfRoomDone], 1);
    EXPECT_THAT(opensAsked(), ElementsAre(41));
    lounge.receive(reply::OpenCueCaseOK(opened(41)));
    // Twenty seconds is longer than the limit above, yet the dialog can still be claimed. The
    // limit applies to the wait for an answer and not to a case already shown.
    Application::stepSeconds(20);
    claim();
    EXPECT_FALSE(monitor->isBusy());
}

TEST_F(CueRewardMonitorTest, AFreeCaseIsClaimedThenOpenedAndAnEarlyClaimFreesTheMonitor) {
    int shopCalls = 0;
    // Two claims in a row send a single request.
    monitor->ClaimFreeLootCaseFromShop(0, [&shopCalls] { ++shopCalls; });
    monitor->ClaimFreeLootCaseFromShop(0);
    Application::step();
    EXPECT_EQ(lounge.takeSent(request::ClaimFreeCueCase).size(), 1U);
    lounge.receive(reply::ClaimFreeCueCaseFailed(60'000));
    EXPECT_FALSE(monitor->isBusy());
    EXPECT_EQ(shopCalls, 0);

    // One more step sends a claim again, without a further call from the test.
    Application::step();
    EXPECT_EQ(lounge.takeSent(request::ClaimFreeCueCase).size(), 1U);
    lounge.receive(reply::ClaimFreeCueCaseOK({77, 14'400'000}));
    // The claim's answer leads straight to the open request, with no peek and no frame in between.
    EXPECT_THAT(opensAsked(), ElementsAre(77));
    lounge.receive(reply::OpenCueCaseOK(opened(77)));
    // The shop hears of it when its dialog is handed over, not at the claim.
    EXPECT_EQ(shopCalls, 1);
    claim();
    EXPECT_EQ(shopCalls, 1);
    EXPECT_FALSE(monitor->isBusy());
}

TEST_F(CueRewardMonitorTest, ALostConnectionEndsTheUnansweredRequest) {
    monitor->EarmarkZorvenLeagueRewardClaim();
    grant({31});
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    // No frames are stepped after this, so the monitor must let go of the request and send the
    // league's signal while handling the broadcast itself.
    broadcast(ConnectionClosed);
    EXPECT_FALSE(monitor->isBusy());
    EXPECT_EQ(animations[AnimationEventZorvenleagueRewardClaimDone], 1);
}

TEST_F(CueRewardMonitorTest, RequestsWaitOutsideTheHomeScreenAndWhilePausedDialogsWait) {
    // Set before the grant, so the case becomes ready during matchmaking and its request has to
    // wait.
    broadcast(ChangeScreen, {.Name = ScreenNames::MatchMakingScreen});
    grant({31});
    EXPECT_THAT(opensAsked(), ElementsAre());

    // After GoingToGame() the game over screen lets the request out, but the finished dialog is
    // held and counted until EnableLootOpening() releases it.
    monitor->GoingToGame();
    broadcast(ChangeScreen, {.Name = ScreenNames::GameOverScreen});
    Application::step();
    EXPECT_THAT(opensAsked(), ElementsAre(31));
    lounge.receive(reply::OpenCueCaseOK(opened(31)));
    Application::step();
    EXPECT_FALSE(openingDialog());
    EXPECT_EQ(monitor->heldDialogCount(), 1U);

    monitor->EnableLootOpening();
    Application::step();
    claim();
    EXPECT_FALSE(monitor->isBusy());
}

TEST_F(CueRewardMonitorTest, TheNewestPeekWinsAndAnswersNobodyAskedForAreIgnored) {
    std::vector<std::string> heard;
    const auto listen = [&heard](std::string who) {
        return [&heard, who](const vOCueCasePayload& payload) {
            heard.push_back(who + " " + std::to_string(payload.CueCaseId) + " " +
                            std::to_string(payload.AnimationList.size()));
        };
    };
    // Comes before a peek was started, so there is no listener to call.
    lounge.receive(reply::PeekCueCaseContentOK(peeked(9)));
    monitor->StartPeek(31, listen("first"), 5);
    monitor->StartPeek(41, listen("second"), 6);
    lounge.receive(reply::PeekCueCaseContentOK(peeked(31)));
    lounge.receive(reply::PeekCueCaseContentOK(peeked(41)));
    lounge.receive(reply::PeekCueCaseContentOK(peeked(41)));
    // The first listener lost its place when the second peek began, and the repeated answer for 41
    // finds nobody waiting. The entry reads listener, case, number of slots.
    EXPECT_THAT(heard, ElementsAre("second 41 2"));
}

// With the setting off, pressing L neither starts a request nor adds gold. With it on, pressing 3
// has a request in work after one step.
TEST_F(CueRewardMonitorTest, DeveloperKeysAreOffUnlessTheSettingIsOn) {
    features().m_developerKeys = false;
    Input::report({RawInput::Kind::KeyDown, {}, 0, "L"});
    Application::step();
    EXPECT_FALSE(monitor->hasRequestInWork());
    EXPECT_EQ(applicationModel().AcquiredGold, 0);

    features().m_developerKeys = true;
    Input::report({RawInput::Kind::KeyDown, {}, 0, "3"});
    Application::step();
    EXPECT_TRUE(monitor->hasRequestInWork());
    // The settings are shared and not part of the fixture, so the test switches the keys off again
    // itself.
    features().m_developerKeys = false;
}

TEST_F(CueRewardMonitorTest, TheTutorialCaseIsShownWithoutTheLoungeAndRaisesItsClaim) {
    // A singleton that the fixture does not reset, hence the last line of this test.
    FTUEModule::Instance().HasFinishedFTUE = false;
    CueRewardMonitor::HasFTUEReward = true;
    int claimed = 0;
    monitor->FTUEClaimed.add([&claimed] { ++claimed; });
    monitor->OpenCueCaseForFTUE();
    EXPECT_THAT(opensAsked(), ElementsAre());
    // The tutorial's gold is the lounge's to pay.
    EXPECT_EQ(applicationModel().AcquiredGold, 0);
    claim();
    EXPECT_EQ(claimed, 1);
    // The sequence home asks for it again after the match's end has had it claimed: nothing opens twice.
    monitor->OpenCueCaseForFTUE();
    Application::step();
    EXPECT_FALSE(openingDialog());
    EXPECT_TRUE(monitor->hasClaimedTutorialCase());
    FTUEModule::Instance().HasFinishedFTUE = true;
}

} // namespace
} // namespace quorvel
