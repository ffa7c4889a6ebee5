/*
 * Plays the server with a TestLounge to put cues into the inventory, then checks what the cue
 * list, the rank-up choice and the details dialog make of them. In the tests with a scene,
 * ProductProvider and Inventory are touched first, then come the stats and after them the
 * inventory reply. Replies go in through receive() and requests are read back with takeSent().
 * Frames are stepped by hand, so a view is checked after a step rather than straight after the
 * message. The last test needs no scene: it hands plain card data to chooseSacrifice.
 */
#include "../ui/UiTest.h"
#include "base/Scheduler.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/cues/list/ButtonsAndListPanelViewCue.h"
#include "game/cues/list/CueScreenView.h"
#include "game/cues/select/SelectCueDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vOUserData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/support/TestLounge.h"
#include "platform/analytics/AnalyticsService.h"

#include <functional>
#include <map>

namespace quorvel {
namespace {

using CueList = UiTest;

// Keeps the order of shownCards(), so a comparison with ElementsAre checks the sorting as well as
// the membership.
std::vector<std::int64_t> shownIds(const ButtonsAndListPanelViewCue& list) {
    std::vector<std::int64_t> ids;
    for (const auto& card : list.shownCards())
        ids.push_back(card->CueData()->Id);
    return ids;
}

// A cue given up for another's rank-up loses its card at once, and a cue without a picture never gets one.
TEST_F(CueList, ACueThatLeavesTheInventoryTakesItsCardAlong) {
    TestLounge lounge;
    ProductProvider::getProductProvider();
    Inventory::getInventory();
    // Cue 777 gets stats and a level just as 4 and 5 do, so neither can be the reason that it is
    // missing from the list below.
    lounge.receive(reply::CueStats({.cues = {{.cueID = 4, .family = 1, .rarity = 4},
                                             {.cueID = 5, .family = 1, .rarity = 4},
                                             {.cueID = 777, .family = 1, .rarity = 2}}}));
    // 777 stands between the other two on purpose of the check: leaving it out must not cost 5,
    // which comes after it, its card.
    lounge.receive(
        reply::CueInventory({{.cueID = 4, .level = 9}, {.cueID = 777, .level = 3}, {.cueID = 5, .level = 5}}));
    const auto tab = Template("CuesTab").instantiate()->component<CueScreenView>();
    tab->Show();
    Application::step();
    const auto list = tab->object()->componentInChildren<ButtonsAndListPanelViewCue>(Search::All);
    // The cards are made one a frame.
    for (int frame = 0; frame < 100 && list->isBuilding(); ++frame)
        Application::step();
    // The loop also ends after 100 frames, so this tells a finished list from one that got stuck.
    // It is an ASSERT because the checks below mean nothing for a half-built list.
    ASSERT_FALSE(list->isBuilding());
    EXPECT_THAT(shownIds(*list), testing::ElementsAre(4, 5));
    // Counts the card views of the whole scene, not those of the list, so a card that was made for
    // 777 but left out of shownCards() would be noticed.
    EXPECT_EQ(findComponents<HomeCueCardView>(Search::All).size(), 2U);

    // The reply stands for the whole collection: 5 is gone because it is not named, and 4 rises
    // from 9 to 10.
    lounge.receive(reply::CueInventory({{.cueID = 4, .level = 10}}));
    // The messages carry an id and no data, so the list has to look the cue up itself. For 4 it
    // finds a new level. For 5 it finds nothing, and the card has to go instead of being
    // refreshed.
    broadcastMessage(LocalEvents::CueDataUpdate, R"({"id": 4})");
    broadcastMessage(LocalEvents::CueDataUpdate, R"({"id": 5})");
    Application::step();
    EXPECT_THAT(shownIds(*list), testing::ElementsAre(4));
    EXPECT_EQ(list->cards().front()->CueData()->Level, 10);
    EXPECT_EQ(findComponents<HomeCueCardView>(Search::All).size(), 1U);
}

// A rank-up spends a cue for good: taps while the answer is on its way send nothing more, and after a refusal the
// next try's success still reaches the details that opened the choice.
TEST_F(CueList, ARankUpSendsOneRequestAtATimeAndARetryAfterARefusalReachesTheOpener) {
    TestLounge lounge;
    ProductProvider::getProductProvider();
    Inventory::getInventory();
    // 202 is the only other cue, with the same family, rarity and level as 2, so the choice has
    // exactly one candidate to offer.
    lounge.receive(
        reply::CueStats({.cues = {{.cueID = 2, .family = 1, .rarity = 2}, {.cueID = 202, .family = 1, .rarity = 2}}}));
    lounge.receive(reply::CueInventory({{.cueID = 2, .level = 9}, {.cueID = 202, .level = 9}}));
    // GetDialog hands out the view before it is opened, which leaves time to set the cue and the
    // callbacks ahead of OpenDialog.
    const auto select = dialogs->GetDialog<SelectCueDialogView>(DialogId::SelectCueDialog);
    ASSERT_TRUE(select);
    select->SetCueData(QuorvelTools::ProcessCardData(Inventory::getInventory().getCue(2)));
    int successes = 0;
    int failures = 0;
    // Both callbacks count into locals by reference, so they may run only while this test does.
    // They are added once and have to last through the refusal and the second attempt.
    select->RankUpSuccessCallback.add([&](const auto&, int, int, std::int64_t, int) { ++successes; });
    select->RankUpFailCallback.add([&] { ++failures; });
    dialogs->OpenDialog(DialogId::SelectCueDialog);
    for (int frame = 0; frame < 5; ++frame)
        Application::step();
    // Nothing has been tapped yet: the dialog has picked the candidate by itself within the five
    // frames.
    ASSERT_TRUE(select->Selected());
    ASSERT_EQ(select->Selected()->Id, 202);

    // No frame and no reply comes between the taps, so it is the dialog's own pending state that
    // must swallow the last four.
    for (int tap = 0; tap < 5; ++tap)
        select->OnClickAccept();
    // Taking the requests also clears them. Otherwise the same check after the second round would
    // find 2 instead of 1.
    EXPECT_EQ(lounge.takeSent(request::RequestLevelUp).size(), 1U);
    lounge.receive(reply::CueLevelUpFailed(2, 4));
    Application::step();
    EXPECT_EQ(failures, 1);
    // The refusal has to end the pending state, or the taps that follow would be swallowed as
    // well.
    EXPECT_FALSE(select->IsPending());

    for (int tap = 0; tap < 5; ++tap)
        select->OnClickAccept();
    EXPECT_EQ(lounge.takeSent(request::RequestLevelUp).size(), 1U);
    lounge.receive(reply::CueLevelUpOK({.cueID = 2, .level = 10, .sacrificedCue = 202}));
    Application::step();
    // One success beside one failure: the second answer reached the success callback alone, and
    // the first was not reported again.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

// Both the server's answer and the choice's success reach the details; the rank-up is reported once.
TEST_F(CueList, ARankUpFromTheDetailsIsReportedOnce) {
    TestLounge lounge;
    ProductProvider::getProductProvider();
    Inventory::getInventory();
    lounge.receive(
        reply::CueStats({.cues = {{.cueID = 2, .family = 1, .rarity = 2}, {.cueID = 202, .family = 1, .rarity = 2}}}));
    lounge.receive(reply::CueInventory({{.cueID = 2, .level = 9}, {.cueID = 202, .level = 9}}));
    // Analytics is brought up by hand in this order: the user and player records, the login,
    // Initialize and a scheduler frame. The listener joins last, after the events of the start
    // itself.
    applicationModel().UserData = std::make_shared<vOUserData>(vOUserData{.UserId = "7"});
    applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.Level = 3});
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogin();
    analytics.Initialize();
    Scheduler::stepFrames(1);
    int reports = 0;
    // EventLogged is static and outlives the test, while the lambda writes to a local. The
    // listener is the owner the subscription is registered under, and being declared after reports
    // it is destroyed before it.
    struct Listener : Tracked {
    } listener;
    AnalyticsService::EventLogged.add(
        &listener, [&](const AnalyticsEvent& event) { reports += event.name == "Click_Level_Up" ? 1 : 0; });

    const InventoryCuePtr frog = Inventory::getInventory().getCue(2);
    // Hands the cue the number of cards its next level asks for, so that the button's Active child
    // is the one to tap.
    frog->updateCueCards(frog->getCueCardsNeeded());
    const auto details = dialogs->GetDialog<CueCardsDialogView>(DialogId::CuesDialog);
    ASSERT_TRUE(details);
    details->SetCueData(QuorvelTools::ProcessCardData(frog));
    dialogs->OpenDialog(DialogId::CuesDialog);
    for (int frame = 0; frame < 30; ++frame)
        Application::step();
    // The tap goes through the button rather than a method of the view, so the details themselves
    // open the choice and hook up to its success.
    tap(details->object()->findChild("RankUp")->findChild("Active"));
    for (int frame = 0; frame < 30; ++frame)
        Application::step();
    // findDialog looks for a dialog that is already up, so an empty result here means that the tap
    // did not open the choice.
    const auto select = dialogs->findDialog(DialogId::SelectCueDialog).as<SelectCueDialogView>();
    ASSERT_TRUE(select);
    select->OnClickAccept();
    ASSERT_EQ(lounge.takeSent(request::RequestLevelUp).size(), 1U);
    lounge.receive(reply::CueLevelUpOK({.cueID = 2, .level = 10, .sacrificedCue = 202}));
    // Two frames give both routes time to report; a second event would make the count 2.
    Scheduler::stepFrames(2);
    EXPECT_EQ(reports, 1);
}

// The default cue collects no cards: offered for a rank-up beside another cue, its card shows no count of them.
TEST_F(CueList, TheDefaultCueShowsNoCardCountAmongTheCandidatesForARankUp) {
    TestLounge lounge;
    ProductProvider::getProductProvider();
    Inventory::getInventory();
    // The three share rarity 1 and, below, level 4, and differ in family, so 101 and 301 are both
    // on offer for cue 1. 301 is the default cue.
    lounge.receive(reply::CueStats({.cues = {{.cueID = 1, .family = 1, .rarity = 1},
                                             {.cueID = 101, .family = 2, .rarity = 1},
                                             {.cueID = 301, .family = 4, .rarity = 1}}}));
    lounge.receive(
        reply::CueInventory({{.cueID = 1, .level = 4}, {.cueID = 101, .level = 4}, {.cueID = 301, .level = 4}}));
    const auto select = dialogs->GetDialog<SelectCueDialogView>(DialogId::SelectCueDialog);
    ASSERT_TRUE(select);
    select->SetCueData(QuorvelTools::ProcessCardData(Inventory::getInventory().getCue(1)));
    dialogs->OpenDialog(DialogId::SelectCueDialog);
    for (int frame = 0; frame < 5; ++frame)
        Application::step();

    // Keyed by id, so the result does not depend on the order in which the scene yields the views.
    // Cue 1 must be absent, as it is not a candidate for its own rank-up. The flag asks for
    // activity in the hierarchy, so a count hidden through a parent also reads as not shown.
    std::map<std::int64_t, bool> counted;
    for (const auto& candidate : findComponents<CueSelectView>(Search::All))
        counted[candidate->CueData()->Id] =
            candidate->GetCardDisplay()->object()->findChild("Count")->isActiveInHierarchy();
    EXPECT_THAT(counted, testing::ElementsAre(testing::Pair(101, true), testing::Pair(301, false)));
}

// Cards that reach a cue while the list is up, by a push of the server, a case or a daily reward, are counted on its
// card at once, and the details opened from that card count them too, as do details that are open when more come.
TEST_F(CueList, CardsThatArriveWhileTheListIsUpAreCountedAtOnce) {
    TestLounge lounge;
    ProductProvider::getProductProvider();
    Inventory::getInventory();
    lounge.receive(
        reply::CueStats({.cues = {{.cueID = 4, .family = 1, .rarity = 4}, {.cueID = 5, .family = 1, .rarity = 4}}}));
    lounge.receive(reply::CueInventory({{.cueID = 4, .level = 2}, {.cueID = 5, .level = 2}}));
    const auto tab = Template("CuesTab").instantiate()->component<CueScreenView>();
    tab->Show();
    Application::step();
    const auto list = tab->object()->componentInChildren<ButtonsAndListPanelViewCue>(Search::All);
    for (int frame = 0; frame < 100 && list->isBuilding(); ++frame)
        Application::step();
    ASSERT_FALSE(list->isBuilding());
    // Looks the card up anew on each call, so a card that the list has replaced is not read by
    // mistake. Without a match it returns an empty Ref, which the callers below dereference: ask
    // only for ids that are in the list.
    const auto cardOf = [&](std::int64_t id) {
        for (const auto& card : list->cards())
            if (card->CueData()->Id == id)
                return card;
        return Ref<HomeCueCardView>();
    };
    const auto counted = [&](std::int64_t id) { return textOf(cardOf(id)->object(), "Count"); };
    // Cue 5 is the control. Its text is remembered and its badge set by hand, and both must
    // survive the updates of cue 4, which a rebuild of the whole list would put at risk.
    const std::string untouched = counted(5);
    cardOf(5)->SetHasBreadCrumbs(true);

    struct Case {
        const char* what;
        std::function<void()> bring;
        const char* counts;
    };
    // The cases build on each other and their order matters: 0 + 3 = 3, then 3 + 4 = 7, then 7 + 2
    // = 9. Only the part before the slash is compared, so the number of cards needed is left open.
    const Case cases[] = {
        {"a push of the server",
         [&] {
             // The pair is the cue and the cards that are added to it, not a new total: the push
             // of 5 further down takes the count from 9 to 14.
             lounge.receive(reply::CueCardInventory({{4, 3}}));
         },
         "3 / "},
        {"a case",
         [] {
             // Goes straight to the manager instead of through the lounge. The arrays run in
             // parallel, one entry for each drop, so this case holds a single one.
             CueCaseManager::CueCaseOpened(CueCase{.m_nCueCaseID = 9,
                                                   .m_anType = {cueCardsSlot},
                                                   .m_anSlotNumber = {0},
                                                   .m_anAmount = {4},
                                                   .m_anLockedDrop = {4},
                                                   .m_abLimitedEdition = {false},
                                                   .m_anCardRarity = {4}});
         },
         "7 / "},
        {"a daily reward", [&] { lounge.receive(reply::ClaimDailyRewardOK({.cueID = 4, .amount = 2})); }, "9 / "},
    };
    for (const auto& [what, bring, counts] : cases) {
        SCOPED_TRACE(what);
        bring();
        Application::step();
        EXPECT_THAT(counted(4), testing::StartsWith(counts));
        // The text alone could be right by chance of formatting; the data behind the card has to
        // agree with the inventory too, since the details are opened from it.
        EXPECT_EQ(cardOf(4)->CueData()->Progress, Inventory::getInventory().getCue(4)->getCueCards());
    }
    EXPECT_EQ(counted(5), untouched);
    EXPECT_TRUE(cardOf(5)->HasBreadCrumbs()) << "a badge goes only with a tap";

    const auto details = dialogs->GetDialog<CueCardsDialogView>(DialogId::CuesDialog);
    ASSERT_TRUE(details);
    details->SetCueData(cardOf(4)->CueData());
    dialogs->OpenDialog(DialogId::CuesDialog);
    for (int frame = 0; frame < 30; ++frame)
        Application::step();
    const auto shownCount = [&] { return textOf(details->object(), "Count"); };
    EXPECT_THAT(shownCount(), testing::StartsWith("9 / "));
    // Now both views are up, and one push has to move both from 9 to 14.
    lounge.receive(reply::CueCardInventory({{4, 5}}));
    Application::step();
    EXPECT_THAT(shownCount(), testing::StartsWith("14 / "));
    EXPECT_THAT(counted(4), testing::StartsWith("14 / "));
}

// The automatic choice among candidates in list order: of the lowest rarity, the lowest level no other shares, else of
// the shared levels the one with the most cards, the first of equals.
TEST(SacrificeChoice, PrefersAUniqueLevelOfTheLowestRarityThenTheMostCards) {
    struct Candidate {
        int rarity;
        int level;
        int cards;
    };
    struct Case {
        std::vector<Candidate> candidates;
        int chosen; // index, -1 for none
    };
    // In the first row the rarity 2 card drops out, level 4 is shared by two, and so the single
    // level 5 wins at index 3 although it is higher. Without it, in the second row, 7 cards beat
    // 3. In the third all is equal and index 0 stays. In the fourth every level is unique and 4 is
    // the lowest.
    for (const auto& [candidates, chosen] : std::vector<Case>{
             {{{2, 4, 0}, {1, 4, 3}, {1, 4, 7}, {1, 5, 0}}, 3},
             {{{2, 4, 0}, {1, 4, 3}, {1, 4, 7}}, 2},
             {{{1, 4, 5}, {1, 4, 5}}, 0},
             {{{2, 8, 0}, {2, 4, 0}, {2, 6, 0}}, 1},
             {{{3, 9, 0}}, 0},
             {{}, -1},
         }) {
        std::vector<std::shared_ptr<vOCueCardData>> data;
        for (const Candidate& candidate : candidates) {
            auto card = std::make_shared<vOCueCardData>();
            // The id is the index in the list, read before the push_back, so the result can be
            // compared with chosen directly.
            card->Id = static_cast<std::int64_t>(data.size());
            card->Type = candidate.rarity;
            card->Level = candidate.level;
            card->Progress = candidate.cards;
            data.push_back(std::move(card));
        }
        // An empty list yields a null choice, which is turned into -1 here.
        const auto choice = chooseSacrifice(data);
        EXPECT_EQ(choice ? choice->Id : -1, chosen) << "among " << candidates.size();
    }
}

} // namespace
} // namespace quorvel
