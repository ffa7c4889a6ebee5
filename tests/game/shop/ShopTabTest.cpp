/*
 * Builds the shop tab from its scene templates and checks what the player would see and what goes
 * out: which cards each section holds, when they appear, the trails a grant sends, the prices, and
 * how dialogs and popups give a card back. Offers go in through MessagePropegator2 before the tab
 * is shown, the panel then makes its cards over several frames, and the tests read them back from
 * the scene by section name. Where the server takes part, a TestLounge collects the requests and
 * feeds in the replies. The managers, the wallet and the preferences are shared by the whole
 * process, so the fixture sets a known division and clears the preferences before each test.
 */
#include "engine/scene/Template.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/dialogs/PurchaseDetailsDialogView.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/player/CurrencyType.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/shop/ShopManager.h"
#include "game/network/MessagePropegator2.h"
#include "game/shell/CoreManager.h"
#include "game/shop/cards/ShopCardViewSmall.h"
#include "game/shop/cards/ShopCardViewV2.h"
#include "game/shop/dialogs/OneTimePromotionOfferDialogView.h"
#include "game/shop/purchases/GenericIAPService.h"
#include "game/shop/tab/ButtonsAndListPanelViewShopV2.h"
#include "game/shop/tab/ShopScreenView.h"
#include "game/support/TestLounge.h"
#include "game/ui/UiTest.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/BasePopup.h"
#include "platform/Preferences.h"
#include "protocol/lounge/Requests.h"
#include "protocol/lounge/ShopRecords.h"

#include <nlohmann/json.hpp>

#include <map>

namespace quorvel {
namespace {

// In milliseconds, as the claim's wait, the durations and Clock::utcMillis() are. Clock::advance()
// takes seconds, hence the division by 1000 where this is passed to it.
constexpr std::int64_t hour = 3'600'000;

// An offer without a case, which cueCaseID -1 says. In the price tests below, currency 1 shows the
// coin, 2 the diamond and 5 the store's own price text. The division range 0 to 11 takes in the
// divisions 2 and 3 used here, and order is the same for each pack, so only the offer id can sort
// them.
ShopOfferRecord pack(std::int64_t id, int gold, int gems, std::int16_t currency, int cost) {
    return {.shopOfferID = id,
            .logicalName = "Pack",
            .order = 1,
            .cost = cost,
            .currencyID = currency,
            .minDivisionRequirement = 0,
            .maxDivisionRequirement = 11,
            .cueCaseID = -1,
            .gemAmount = gems,
            .goldAmount = gold};
}

// The case id is derived from the offer id: offer 41 holds case 4041. Peek requests and replies
// name the case id, while purchases name the offer id, so the two must not be mixed up in a test.
ShopOfferRecord cueCase(std::int64_t id, std::int64_t lowest, std::int64_t highest) {
    return {.shopOfferID = id,
            .logicalName = "Case",
            .order = 1,
            .cover = 3,
            .cost = 90,
            .currencyID = 2,
            .minDivisionRequirement = lowest,
            .maxDivisionRequirement = highest,
            .cueCaseID = 4000 + id};
}

// Holds one shop tab with its panel, and records each animation signal sent while the test runs.
// The fixture passes itself to add() along with its listeners.
class ShopTabTest : public UiTest, public Tracked {
protected:
    // The result of getShopManager() is dropped: the call is made for its effect, before a test
    // adds offers.
    ShopTabTest() {
        Preferences::deleteAll();
        ShopManager::getShopManager();
        // Division 2 lies inside the range 1 to 2 that most tests give their case, and outside the
        // range 3 to 5.
        LeagueDataManager::Instance().SetPlayerDivisionId(2);
        applicationModel().BroadCastAnimationSignalAction.add(
            this, [this](const AnimationSignal& signal) { trails.push_back(signal); });
    }

    // The offers must be in before the tab is shown, since the cards are made from them.
    // Afterwards tab and panel are set and the panel has finished filling.
    void open(std::vector<ShopOfferRecord> offers) {
        MessagePropegator2::AddShopOffers(offers);
        tab = Template("ShopTab").instantiate()->component<ShopScreenView>();
        show();
    }

    // The cards are made one a frame.
    void show() {
        // May be called again on the same tab, as the first test does after a change of division
        // to have the sections made anew. The panel is looked up again each time.
        tab->Show();
        panel = tab->object()->componentInChildren<ButtonsAndListPanelViewShopV2>();
        // One frame runs before the loop, so that the loop does not end at once if the building
        // has not begun yet.
        Application::step();
        // The limit of 100 frames turns a panel that never finishes into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 100 && panel->isBuilding(); ++frame)
            Application::step();
        ASSERT_FALSE(panel->isBuilding());
    }

    // Lists a section's cards in the order of its children. A small card gives "id/VFXIndex", a
    // tall one its id, or "free" for the free case; children with neither component are skipped.
    // The section has to exist, because the result of find() is used unchecked.
    static std::vector<std::string> offerIds(const std::string& section) {
        std::vector<std::string> ids;
        for (const auto& child : SceneObject::find(section)->children()) {
            if (const auto small = child->component<ShopCardViewSmall>())
                ids.push_back(fmt::format("{}/{}", small->Data()->ShopOfferId, small->VFXIndex));
            else if (const auto tall = child->component<ShopCardViewV2>())
                ids.push_back(tall->Data()->IsFree ? "free" : std::to_string(tall->Data()->ShopOfferId));
        }
        return ids;
    }

    // Null while the free card has not been made, which the test that watches the filling checks
    // frame by frame. Items that hold a small card have no tall one and are passed over.
    Ref<ShopCardViewV2> freeCard() const {
        for (const auto& item : panel->items()) {
            if (item.tall && item.tall->Data()->IsFree)
                return item.tall;
        }
        return nullptr;
    }

    Ref<ShopScreenView> tab;
    Ref<ButtonsAndListPanelViewShopV2> panel;
    // In order of sending. The grant tests clear it before each case, so that only that case's
    // signals are compared.
    std::vector<AnimationSignal> trails;
};

// Sections show their cards by offer id; a gem pack sold for gems, and an offer outside the division, show none.
TEST_F(ShopTabTest, BuildsTheSectionsInOfferOrder) {
    // Offer 12 goes in before 7 yet stands after it, and VFXIndex follows the place in the
    // section: 7 gets 0, 12 gets 1. Packs 30 and 31 both give gems, but only 31, sold for real
    // money, is shown.
    open({pack(12, 9000, 0, 2, 15), pack(7, 2500, 0, 2, 5), pack(30, 0, 80, 2, 10), pack(31, 0, 500, 5, 0),
          cueCase(40, 3, 5), cueCase(41, 1, 2)});

    EXPECT_THAT(offerIds("ShopGold"), testing::ElementsAre("7/0", "12/1"));
    EXPECT_THAT(offerIds("ShopGems"), testing::ElementsAre("31/0"));
    EXPECT_THAT(offerIds("ShopCases"), testing::ElementsAre("41"));
    EXPECT_THAT(offerIds("ShopFreeCases"), testing::ElementsAre("free"));

    // Both ends of a division range count as inside. Case 41 with 1 to 2 was shown at division 2,
    // its upper end; at 3 it drops out and case 40 with 3 to 5 comes in at its lower end.
    LeagueDataManager::Instance().SetPlayerDivisionId(3);
    show();
    EXPECT_THAT(offerIds("ShopCases"), testing::ElementsAre("40"));
}

TEST_F(ShopTabTest, TheFreeCaseCountsDownAndThenOffersItself) {
    CueCaseManager::getCueCaseManager();
    // The refused claim carries the time still to wait, here a full hour.
    MessagePropegator2::ClaimFreeCueCaseFailed(hour);
    open({});
    // The half second keeps the expected text clear of a change of second: 3,600,000 ms less 500
    // leaves 3,599.5 seconds, shown rounded down as 59m 59s.
    Clock::advance(0.5);
    // Called directly, so the card's clock is brought up to date without running another frame.
    panel->CalculateTime();
    const Ref<ShopCardViewV2> card = freeCard();
    const Ref<SceneObject> root = card->object();
    EXPECT_EQ(textOf(root, "TimeLeft"), "Ready in: 59m 59s");
    EXPECT_FALSE(root->findChild("ShopCardBuy")->isActiveSelf());
    EXPECT_FALSE(root->findChild("ShopCardBadge")->isActiveSelf());

    // A whole hour more takes the clock past the end of the wait. The same card then has to switch
    // by itself: the buy button and the badge come on together and the countdown text goes empty.
    Clock::advance(hour / 1000.0);
    panel->CalculateTime();
    EXPECT_TRUE(card->IsAvailable());
    EXPECT_TRUE(root->findChild("ShopCardBuy")->isActiveSelf());
    EXPECT_TRUE(root->findChild("ShopCardBadge")->isActiveSelf());
    EXPECT_EQ(textOf(root, "TimeLeft"), "");
}

// The cards come one a frame, and none moves once it is shown: the free case stands first from the first frame with its
// clock already set, and each other section shows when it is whole, from left to right, the reels included.
TEST_F(ShopTabTest, NoCardMovesOnceShownWhileTheShopFills) {
    CueCaseManager::getCueCaseManager();
    MessagePropegator2::ClaimFreeCueCaseFailed(hour);
    std::vector<ShopOfferRecord> offers{cueCase(40, 0, 11), cueCase(41, 0, 11), cueCase(42, 0, 11)};
    for (int i = 0; i < 5; ++i)
        offers.push_back(pack(10 + i, 1000 * (i + 1), 0, 2, 10 * (i + 1)));
    // Sold in currency 5, because a gem pack sold for gems would not be shown and the count at the
    // end would be short.
    for (int i = 0; i < 3; ++i)
        offers.push_back(pack(20 + i, 0, 100 * (i + 1), 5, 0));
    for (int i = 0; i < 3; ++i) {
        ShopOfferRecord timed = cueCase(50 + i, 0, 11);
        // The integer division gives the orders 1, 1 and 2, so offers 50 and 51 share a reel and
        // 52 has its own: three timed cases, two reels.
        timed.order = 1 + i / 2;
        timed.duration = hour;
        timed.stopTime = Clock::utcMillis() + 24 * hour;
        offers.push_back(timed);
    }
    // The steps of open() are written out here because open() runs the panel to its end, while
    // this test has to look at each frame on the way.
    MessagePropegator2::AddShopOffers(offers);
    tab = Template("ShopTab").instantiate()->component<ShopScreenView>();
    tab->Show();
    panel = tab->object()->componentInChildren<ButtonsAndListPanelViewShopV2>();

    // Where each card stood in the first frame it was active. The keys only identify the objects
    // and do not own them.
    std::map<const SceneObject*, Vec2> shownAt;
    int frames = 0;
    // The first pass runs whatever isBuilding() says, since the building may start only with a
    // frame.
    for (; frames < 100 && (frames == 0 || panel->isBuilding()); ++frames) {
        Application::step();
        // By the second frame the free card must exist with its countdown already written; a text
        // set later could change the card after it was shown.
        if (frames == 1) {
            ASSERT_TRUE(freeCard());
            EXPECT_THAT(textOf(freeCard()->object(), "TimeLeft"), testing::StartsWith("Ready in: "));
        }
        // Each card seen in an earlier frame must still be active and in exactly the same place.
        for (const auto& [object, at] : shownAt) {
            SCOPED_TRACE(fmt::format("frame {}, {}", frames, object->name()));
            EXPECT_TRUE(object->isActiveInHierarchy());
            EXPECT_EQ(object->worldPosition(), at);
        }
        // try_emplace keeps the first position and ignores later ones, so a slow drift is measured
        // from where the card first stood and not from the frame before.
        for (const auto& item : panel->items()) {
            if (item.object->isActiveInHierarchy())
                shownAt.try_emplace(item.object.get(), item.object->worldPosition());
        }
    }
    // Shows that the cards really came over many frames. Had they all come in one, the checks in
    // the loop would have had little to compare.
    EXPECT_GT(frames, 10);
    // One free case, three cases, five gold packs, three gem packs and two reels make 14; the
    // timed cases count by reel, not by card.
    EXPECT_EQ(shownAt.size(), 1 + 3 + 5 + 3 + 2U);
    EXPECT_THAT(offerIds("ShopCases"), testing::ElementsAre("40", "41", "42"));
    EXPECT_EQ(panel->reels().size(), 2U);
}

// A case goes through its opening; a pack flies its gold or gems to the counters.
TEST_F(ShopTabTest, AGrantSendsTheTrailOfItsPack) {
    // One offer of each kind, because the small card and the tall card each have their own
    // buyShopOfferOK to be tried.
    open({pack(7, 2500, 0, 2, 5), cueCase(41, 1, 2)});
    const auto small = SceneObject::find("ShopGold")->componentInChildren<ShopCardViewSmall>();
    const auto tall = SceneObject::find("ShopCases")->componentInChildren<ShopCardViewV2>();

    struct Case {
        bool onSmallCard;
        std::int64_t cueCase;
        int gems, gold;
        const char* trail; // empty: none
    };
    // Gems decide when both are given: 40 gems with 1,500 gold send the gem trail 35 with an empty
    // message, and gold alone sends 36. A real case id such as 4041 sends nothing, but 0 counts as
    // no case, just as -1 does, so the tall card with no gems and no gold still sends a gem trail.
    const Case cases[] = {
        {true, -1, 0, 1500, R"(36 {"type":"gold","message":"You received 1,500 Gold"})"},
        {true, -1, 40, 0, R"(35 {"type":"gem","message":"You received 40 Gems"})"},
        {true, -1, 40, 1500, R"(35 {"type":"gem","message":""})"},
        {false, 4041, 0, 0, ""},
        {false, 0, 0, 0, R"(35 {"type":"gem","message":""})"},
    };
    for (const Case& c : cases) {
        trails.clear();
        if (c.onSmallCard)
            small->buyShopOfferOK(7, c.cueCase, c.gems, c.gold, std::nullopt);
        else
            tall->buyShopOfferOK(41, c.cueCase, c.gems, c.gold, std::nullopt);
        // All signals are joined into one string, so a second trail, or one where none is due,
        // fails the comparison too. A signal without a payload adds only its number.
        std::string seen;
        for (const auto& signal : trails)
            seen +=
                fmt::format("{} {}", static_cast<int>(signal.EventType), signal.Payload ? signal.Payload->text() : "");
        EXPECT_EQ(seen, c.trail);
    }
}

// The promotion pack's texts are its own, blanks and all.
TEST_F(ShopTabTest, APromotionPackFliesWhatItGave) {
    struct Case {
        int gold, gems;
        const char* trail;
    };
    // Gold and gems together have a signal of their own here, 56 with type "both", where a shop
    // card would send the plain gem trail. The JSON is compared as text, so the order of the keys
    // counts, and it differs from that of the cards.
    const Case cases[] = {
        {2500, 40, R"(56 {"message":"You received  2,500 Gold and 40 Gems","type":"both"})"},
        {2500, 0, R"(36 {"message":"You received  2,500 Gold","type":"gold"})"},
        {0, 40, R"(35 {"message":"You received 40 Gem","type":"gem"})"},
    };
    for (const Case& c : cases) {
        trails.clear();
        const auto dialog =
            Template("OneTimePromotionOfferDialog").instantiate()->component<OneTimePromotionOfferDialogView>();
        // Case id 61 comes with each grant and a trail still flies, unlike on a shop card, where a
        // case id silences it.
        dialog->buyShopOfferOK(5001, 61, c.gems, c.gold, std::nullopt);
        std::string seen;
        for (const auto& signal : trails)
            seen +=
                fmt::format("{} {}", static_cast<int>(signal.EventType), signal.Payload ? signal.Payload->text() : "");
        EXPECT_EQ(seen, c.trail);
    }
}

// Short of the bracket's currency, accepting the popup leaves the offer for the shop, which then scrolls there.
TEST_F(ShopTabTest, AnOfferShortOfFundsLeadsToTheShopSectionOfItsCurrency) {
    std::vector<LocalSignal> locals;
    applicationModel().BroadCastLocalAction.add(this, [&](const LocalSignal& s) { locals.push_back(s); });
    struct Case {
        int currency;
        PopupId popup;
        const char* section;
    };
    for (const Case& c : {Case{2, PopupId::LowOnGemsPopup, "gem"}, Case{1, PopupId::LowOnGoldPopup, "gold"}}) {
        locals.clear();
        // The bracket holds the price and currency that the dialog goes by when funds run short.
        auto bracket = std::make_shared<ShopBrackets>();
        bracket->ShopOfferId = 5001;
        bracket->CurrencyId = c.currency;
        bracket->Cost = 90;
        bool closed = false;
        dialogs->OpenPromotionOfferDialog(
            5001, "", 2500, 40, 0, 61, 500, 3, 2, [&] { closed = true; }, bracket);
        Application::step();
        const auto dialog = findComponent<OneTimePromotionOfferDialogView>();
        ASSERT_TRUE(dialog);
        // Both rows get the same reason, the one for gems. The gold popup in the second row can
        // therefore only come from the bracket's currency.
        dialog->buyShopOfferFailed(5001, "", BuyShopOfferFailedReason::nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS);
        const auto popup = findComponents<BasePopup>().back();
        ASSERT_EQ(popup->m_popup_id, c.popup);
        popup->OnClickAccept();
        // Accepting does not finish everything at once; these frames let the dialog close and both
        // signals go out.
        for (int frame = 0; frame < 20; ++frame)
            Application::step();
        EXPECT_TRUE(closed);
        // The order matters: first the plain signal for the shop button, then the one whose
        // payload names the section to scroll to.
        ASSERT_EQ(locals.size(), 2U);
        EXPECT_EQ(locals[0].EventType, LocalEvents::AutoSelectHomeShopButton);
        EXPECT_EQ(locals[1].EventType, LocalEvents::AutoSelectHomeShopButtonWithPayload);
        EXPECT_EQ(locals[1].Payload->text(), c.section);
    }
}

// The case that the interstitial sends the player to is previewed, also when the shop takes long to make its cards.
TEST_F(ShopTabTest, TheInterstitialsCaseIsPreviewedOnceTheShopHasMadeItsCard) {
    TestLounge lounge;
    CueCaseManager::getCueCaseManager();
    // The peek tests need a CueRewardMonitor in the scene. The variable is not used again and only
    // keeps the instance for the length of the test.
    const auto monitor = Template::fromText("Monitor", R"(import Tindral
        Node { Script { type: "CueRewardMonitor" } })")
                             .instantiate();
    // Forty packs at one card a frame keep the panel busy for at least 40 frames; the 120 frames
    // stepped below leave room for the rest.
    std::vector<ShopOfferRecord> offers;
    for (int id = 100; id < 140; ++id)
        offers.push_back(pack(id, 1000 + id, 0, 2, 10));
    ShopOfferRecord featured = cueCase(24, 0, 11);
    featured.order = 5;
    featured.duration = 2 * hour;
    // Replaces the id 4024 that cueCase() would give, so that the offer holds the very case the
    // interstitial asks for.
    featured.cueCaseID = 4000;
    offers.push_back(featured);
    // Asked for before the tab or any card exists, so the wish has to be kept until the card is
    // there.
    InterstitialManager::Instance().AddPeekInterstitialAutomatically(4000);
    MessagePropegator2::AddShopOffers(offers);
    tab = Template("ShopTab").instantiate()->component<ShopScreenView>();
    tab->Show();
    for (int frame = 0; frame < 120; ++frame)
        Application::step();
    // Exactly one request, naming the case and not the offer.
    EXPECT_EQ(lounge.takeSent(request::PeekCueCaseContents), (std::vector<std::tuple<std::int64_t>>{{4000}}));
}

// A case whose contents the server refuses to show takes the next tap at once.
TEST_F(ShopTabTest, ARefusedPeekFreesTheCaseCard) {
    TestLounge lounge;
    CueCaseManager::getCueCaseManager();
    const auto monitor = Template::fromText("Monitor", R"(import Tindral
        Node { Script { type: "CueRewardMonitor" } })")
                             .instantiate();
    open({cueCase(41, 1, 2)});
    const auto tall = SceneObject::find("ShopCases")->componentInChildren<ShopCardViewV2>();
    tall->OnClick();
    // The second tap falls while the first peek is unanswered and must send nothing, hence one
    // request for two taps.
    tall->OnClick();
    EXPECT_EQ(lounge.takeSent(request::PeekCueCaseContents).size(), 1U);
    // The refusal names case 4041. Naming offer 41 would not match the request.
    lounge.receive(reply::PeekCueCaseContentFailed(4041));
    tall->OnClick();
    // takeSent() also empties the list, so this counts the third tap alone.
    EXPECT_EQ(lounge.takeSent(request::PeekCueCaseContents).size(), 1U);
}

// A case's details hold its card while they are open; however they go, the card takes the next tap.
TEST_F(ShopTabTest, TheCaseDetailsFreeTheirCardHoweverTheyGo) {
    TestLounge lounge;
    CueCaseManager::getCueCaseManager();
    const auto monitor = Template::fromText("Monitor", R"(import Tindral
        Node { Script { type: "CueRewardMonitor" } })")
                             .instantiate();
    open({cueCase(41, 1, 2)});
    const auto tall = SceneObject::find("ShopCases")->componentInChildren<ShopCardViewV2>();
    using Ending = std::function<void(DialogManager&)>;
    const std::pair<std::string_view, Ending> endings[] = {
        {"its close", [](DialogManager& manager) { manager.findDialog(DialogId::PurchaseDetailsDialog)->OnClose(); }},
        {"CloseDialog", [](DialogManager& manager) { manager.CloseDialog(DialogId::PurchaseDetailsDialog); }},
        {"CloseAllDialog", [](DialogManager& manager) { manager.CloseAllDialog(); }},
        {"a flush", [](DialogManager& manager) { manager.CloseAllAndFlush(); }},
    };
    // The same card goes through all four endings. If one of them left it held, the next tap would
    // send no request and the next pass would fail at its first assertion.
    for (const auto& [way, end] : endings) {
        SCOPED_TRACE(way);
        tall->OnClick();
        ASSERT_EQ(lounge.takeSent(request::PeekCueCaseContents).size(), 1U);
        lounge.receive(reply::PeekCueCaseContentOK(PeekedCueCaseRecord{4041, 3, 1}));
        for (int frame = 0; frame < 5; ++frame)
            Application::step();
        // The card counts as buying from here on, as long as the details are open, not merely
        // until the server's reply.
        ASSERT_TRUE(dialogs->IsDisplayed(DialogId::PurchaseDetailsDialog));
        EXPECT_TRUE(tall->isBuying());
        end(*dialogs);
        Application::step();
        EXPECT_FALSE(dialogs->findDialog(DialogId::PurchaseDetailsDialog));
        EXPECT_FALSE(tall->isBuying());
    }
}

// A price paid with real money is the store's own text, or nothing without store data.
TEST_F(ShopTabTest, ThePriceFollowsTheCurrency) {
    open({cueCase(41, 1, 2)});
    const auto card = SceneObject::find("ShopCases")->componentInChildren<ShopCardViewV2>();
    struct Case {
        int currency;
        float cost;
        std::string costString;
        const char* shown;
    };
    const Case cases[] = {
        {1, 40000, "", "40,000 <sprite name=smallCoin>"},
        {2, 120, "", "120 <sprite name=smallDiamondLight>"},
        {5, 4.99F, "$4.99", "$4.99"},
        {5, 0, "", ""},
    };
    for (const Case& c : cases) {
        // A copy, so that the record the card was built from stays as it was.
        auto data = std::make_shared<vOShopCardDataV2>(*card->Data());
        // In currency 5 the cost is not formatted: 4.99 shows only because CostString says
        // "$4.99", and an empty string leaves the button blank.
        data->Currency = c.currency;
        data->Cost = c.cost;
        data->CostString = c.costString;
        card->SetData(data);
        card->SetDetails();
        EXPECT_EQ(card->object()->findChild("ShopCardBuy")->componentInChildren<Text>()->text(), c.shown);
    }
}

// A gem-priced pack the player cannot pay warns in red and still buys; the popup's exit lets the card buy again.
TEST_F(ShopTabTest, AGemPricedPackShortOfGemsWarnsInRedAndItsExitFreesTheCard) {
    TestLounge lounge;
    // Accepting the popup needs a purchase service, which is placed in the shared CoreManager and
    // has to be taken out again at the end.
    CoreManager::Instance().IAPService = std::make_unique<GenericIAPService>(IAPPlatform::Android);
    open({pack(7, 2500, 0, 2, 50)});
    const auto card = SceneObject::find("ShopGold")->componentInChildren<ShopCardViewSmall>();
    struct Case {
        std::int64_t gems;
        const char* label;
    };
    // 10 gems against a price of 50 turn the whole label red, sprite included. A balance of
    // exactly 50 is enough and stays plain.
    const Case cases[] = {
        {10, "<color=#ff0000>50 <sprite name=smallDiamondLight></color>"},
        {50, "50 <sprite name=smallDiamondLight>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gems);
        Wallet::getWallet().setBalance(static_cast<std::int16_t>(CurrencyType::Gems), c.gems);
        // In the second pass and after the loop this works only because closing the popup before
        // has freed the card.
        card->OnClickBuy();
        Application::step();
        const auto popup = SceneObject::find("PurchaseConfirmationGoldPopup");
        ASSERT_TRUE(popup && popup->isActiveInHierarchy());
        EXPECT_EQ(popup->findChild("Accept")->componentInChildren<Text>()->text(), c.label);
        tap(popup->findChild("Close"));
        for (int frame = 0; frame < 5; ++frame)
            Application::step();
        // Leaving by the close button must not send a purchase, whatever the balance was.
        EXPECT_TRUE(lounge.takeSent(request::BuyShopOffer).empty());
    }
    // Red or not, accept buys.
    Wallet::getWallet().setBalance(static_cast<std::int16_t>(CurrencyType::Gems), 10);
    // With 10 gems against a price of 50 the request still goes out; the red label warns but does
    // not hold the purchase back.
    card->OnClickBuy();
    Application::step();
    tap(SceneObject::find("PurchaseConfirmationGoldPopup")->findChild("Accept"));
    EXPECT_EQ(lounge.takeSent(request::BuyShopOffer).size(), 1U);
    CoreManager::Instance().IAPService.reset();
}

// The case's price on the details' buy button is in the offer's own currency, red while the wallet is short of it.
TEST_F(ShopTabTest, TheCasePriceInItsDetailsFollowsTheOffersCurrency) {
    // The two balances differ on purpose: a price of 1,000 in chips would turn red if it were
    // measured against the 100 gems.
    Wallet::getWallet().setBalance(static_cast<std::int16_t>(CurrencyType::Chips), 1000);
    Wallet::getWallet().setBalance(static_cast<std::int16_t>(CurrencyType::Gems), 100);
    const auto dialog = Template("PurchaseDetailsDialog").instantiate<PurchaseDetailsDialogView>();
    struct Case {
        int currency;
        float cost;
        std::string costString;
        const char* shown;
    };
    // A price equal to the balance stays plain. Here the red covers the number alone and leaves
    // the sprite outside, unlike on the confirmation popup.
    const Case cases[] = {
        {1, 1000, "", "1,000 <sprite name=smallCoin>"},
        {1, 1500, "", "<color=#ff0000>1,500</color> <sprite name=smallCoin>"},
        {2, 100, "", "100 <sprite name=smallDiamondLight>"},
        {2, 1500, "", "<color=#ff0000>1,500</color> <sprite name=smallDiamondLight>"},
        {5, 4.99F, "$4.99", "$4.99"},
        {5, 0, "", ""},
    };
    for (const Case& c : cases) {
        auto data = std::make_shared<vOShopCardDataV2>();
        data->Currency = c.currency;
        data->Cost = c.cost;
        data->CostString = c.costString;
        dialog->SetShopData(data);
        EXPECT_EQ(dialog->priceText(), c.shown);
    }
}

} // namespace
} // namespace quorvel
