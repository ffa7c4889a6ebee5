/*
 * Follows purchases through GenericIAPService from the first request to the answer the caller
 * hears. A gold pack goes straight to the server, while a store purchase first needs a yes from
 * the payment sheet, then sends its receipt and stays among the store's pending transactions until
 * an answer settles it. The promotion offers have to arrive before a store purchase can start, and
 * sending them again starts the store anew. One fixture answers the sheet by hand, which lets a
 * test choose the moment; the other uses the game's own popup. What the callers hear is kept as
 * lines of text, so wording, number and order are checked in one comparison.
 */
#include "base/Scheduler.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/shell/CoreManager.h"
#include "game/shop/purchases/GenericIAPService.h"
#include "game/shop/purchases/IAPMessages.h"
#include "game/shop/store/StoreSheetPopup.h"
#include "game/support/TestLounge.h"
#include "game/ui/UiTest.h"
#include "platform/AppPaths.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;
using BuyRequest = std::tuple<std::int64_t, std::string, std::string, std::string>;

// A caller that writes down each answer. As it is Tracked, it can go away while its purchase is
// still open, which one test does on purpose.
struct Buyer final : Tracked, IAPShopOfferCallback_i {
    Buyer(Lines& lines, std::string name) : lines(lines), name(std::move(name)) {}

    void buyShopOfferFailed(std::int64_t id, const std::string& reason, BuyShopOfferFailedReason code) override {
        lines.push_back(fmt::format("{} refused {} {} {}", name, id, static_cast<int>(code), reason));
    }
    // Gems come before gold in the line: "gold got 1000 0 1500 no receipt" is 0 gems and 1,500
    // gold for offer 1000. The case id is left out.
    void buyShopOfferOK(std::int64_t id, std::int64_t, int gems, int gold,
                        const std::optional<ReceiptInfo>& receipt) override {
        lines.push_back(fmt::format("{} got {} {} {} {}", name, id, gems, gold, receipt ? "receipt" : "no receipt"));
    }
    // Only the number of the reason is written; the product id is dropped.
    void buyIAPFailed(std::int64_t id, const std::string&, StoreFailureReason code) override {
        lines.push_back(fmt::format("{} store failed {} {}", name, id, static_cast<int>(code)));
    }

    // A reference, so that several buyers write to one list and the order between them can be
    // checked.
    Lines& lines;
    std::string name;
};

// Currency 5 marks real money, and playStoreID is the name that BuyProduct must be given for this
// offer.
ShopOfferRecord realMoneyOffer(std::int64_t id, std::string storeId) {
    ShopOfferRecord offer;
    offer.shopOfferID = id;
    offer.playStoreID = std::move(storeId);
    offer.currencyID = 5;
    offer.gemAmount = 500;
    offer.cueCaseID = -1;
    return offer;
}

class StorePurchases : public testing::Test {
protected:
    // The folder and the sheet are set before start(), so the first service already finds both.
    StorePurchases() {
        AppPaths::useFolder(folder.path());
        // Nothing is answered here. Each answer function is queued until the test calls
        // answerSheet(), so other events can happen while the sheet is open.
        tindral::Store::SetSheet([this](const tindral::StoreProduct&, std::function<void(bool)> answer) {
            sheets.push_back(std::move(answer));
        });
        start();
    }
    // The service goes first, while the members it works with are still there. The sheet is then
    // cleared, because the store is static and the function set above captures this fixture.
    ~StorePurchases() override {
        service.reset();
        tindral::Store::SetSheet({});
    }

    /// A new run: a new service, and the promotion offers after the login.
    void start() {
        // The old service is destroyed before the new one is built. Assigning alone would build
        // the new one first and have two alive at once.
        service.reset();
        service = std::make_unique<GenericIAPService>(IAPPlatform::Android);
        service->Initialize();
    }
    void sendOffers() {
        lounge.receive(reply::PromotionOffers(List<ShopOfferRecord>{realMoneyOffer(1011, "tindral_gem_pack_002"),
                                                                    realMoneyOffer(2000, "tindral_offer_2000")}));
    }
    // Answers the oldest open sheet. It is taken off the list before the call, since the answer
    // may itself lead to another sheet being added.
    void answerSheet(bool buy) {
        ASSERT_FALSE(sheets.empty());
        const auto answer = sheets.front();
        sheets.erase(sheets.begin());
        answer(buy);
    }
    // Only the requests since the last call, because takeSent() empties the list.
    std::vector<BuyRequest> buys() { return lounge.takeSent(request::BuyShopOffer); }
    // The transactions that the store has not yet had confirmed; none while there is no
    // controller.
    std::vector<std::string> kept() const {
        return tindral::Store::controller() ? tindral::Store::controller()->PendingTransactions()
                                            : std::vector<std::string>{};
    }

    TemporaryFolder folder;
    TestLounge lounge;
    std::unique_ptr<GenericIAPService> service;
    std::vector<std::function<void(bool)>> sheets;
    // Declared before the two buyers, which hold a reference to it.
    Lines heard;
    Buyer gold{heard, "gold"};
    Buyer gems{heard, "gems"};
};

TEST_F(StorePurchases, AGoldPackGoesWithThreeEmptyStringsAndItsAnswerReachesItsCallerOnce) {
    // An empty store id means no sheet and no receipt: the request goes out at once.
    service->BuyProduct(1000, &gold, "");
    EXPECT_THAT(buys(), ElementsAre(BuyRequest{1000, "", "", ""}));

    // The same answer arrives twice. The first ends the purchase, so the second finds no caller
    // and adds no line.
    lounge.receive(reply::BuyShopOfferOK(1000, -1, 0, 1500));
    lounge.receive(reply::BuyShopOfferOK(1000, -1, 0, 1500));
    EXPECT_THAT(heard, ElementsAre("gold got 1000 0 1500 no receipt"));
}

TEST_F(StorePurchases, EachAnswerEndsOnlyThePurchaseOfTheOfferItNames) {
    sendOffers();
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    // Bought while the paid store purchase still waits, so two purchases are open when the answers
    // come.
    service->BuyProduct(1000, &gold, "");
    const auto sent = buys();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(std::get<1>(sent[0]), "TindralStore");

    // The gold pack's grant leaves the paid store purchase waiting for its own answer.
    lounge.receive(reply::BuyShopOfferOK(1000, -1, 0, 1500));
    // The third field of the request is the transaction id, the same one the store keeps as
    // pending.
    EXPECT_THAT(kept(), ElementsAre(std::get<2>(sent[0])));
    // The answers come in the opposite order to the requests, so only the offer id can match them.
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    EXPECT_THAT(kept(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("gold got 1000 0 1500 no receipt", "gems got 1011 500 0 receipt"));
    EXPECT_FALSE(CoreManager::Instance().isPurchasing);
}

TEST_F(StorePurchases, AnAnswerWhoseCallerIsGoneIsStillConfirmedAndReachesNoOneElse) {
    sendOffers();
    auto leaving = std::make_unique<Buyer>(heard, "leaving");
    service->BuyProduct(1011, leaving.get(), "tindral_gem_pack_002");
    answerSheet(true);
    // A second open purchase, there to show that the answer for 1011 is not handed to another
    // caller who happens to be waiting.
    service->BuyProduct(1000, &gold, "");
    leaving.reset();
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(kept(), IsEmpty());
}

TEST_F(StorePurchases, APurchaseThatCannotStartStillAnswersItsCaller) {
    // The three attempts fail in three ways: 8 before the offers have come and the store has
    // started, 2 for a product the store does not know, 4 for a sheet answered with no. None may
    // leave a request or a pending transaction behind.
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    sendOffers();
    service->BuyProduct(1011, &gems, "no_such_pack");
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(false);
    EXPECT_THAT(heard, ElementsAre("gems store failed 1011 8", "gems store failed 1011 2", "gems store failed 1011 4"));
    EXPECT_THAT(buys(), IsEmpty());
    EXPECT_THAT(kept(), IsEmpty());
}

TEST_F(StorePurchases, AStorePurchaseOfAnOfferWaitsWhileAnotherOfItWaitsForTheServer) {
    sendOffers();
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    // Refused at once with 1 and without a sheet, because an earlier purchase of the same offer is
    // unanswered. After the grant the same call goes through.
    service->BuyProduct(1011, &gold, "tindral_gem_pack_002");
    EXPECT_TRUE(sheets.empty());
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    service->BuyProduct(1011, &gold, "tindral_gem_pack_002");
    answerSheet(true);
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    EXPECT_THAT(heard,
                ElementsAre("gold store failed 1011 1", "gems got 1011 500 0 receipt", "gold got 1011 500 0 receipt"));
    EXPECT_THAT(kept(), IsEmpty());
}

// A new login sends the promotion offers again, and the store starts anew while its sheet may be open.
TEST_F(StorePurchases, ASheetAnsweredAfterTheStoreStartedAgainStillEndsThePurchase) {
    sendOffers();
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    // Starts the store again while the first sheet is still open. That purchase stays in force, so
    // the second buyer is refused with 1, and the yes below belongs to the first.
    sendOffers();
    service->BuyProduct(1011, &gold, "tindral_gem_pack_002");
    answerSheet(true);
    ASSERT_EQ(buys().size(), 1U);
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));

    // The same once more with a no: the cancel has to reach the caller across the new start as
    // well.
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    sendOffers();
    answerSheet(false);
    EXPECT_THAT(heard,
                ElementsAre("gold store failed 1011 1", "gems got 1011 500 0 receipt", "gems store failed 1011 4"));
    EXPECT_THAT(kept(), IsEmpty());
    EXPECT_FALSE(CoreManager::Instance().isPurchasing);
}

TEST_F(StorePurchases, APurchaseUnansweredBeforeAStopIsSentAgainAndConfirmedOnce) {
    sendOffers();
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    const auto first = buys();
    ASSERT_EQ(first.size(), 1U);

    // A new service that knows nothing of the buyer. The pending transaction survives the change
    // and is sent again once the offers are in.
    start();
    sendOffers();
    // The whole request is equal, transaction id and receipt included, so the server can recognise
    // it.
    EXPECT_EQ(buys(), first);
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    EXPECT_THAT(kept(), IsEmpty());

    // The answer confirmed the transaction in the run before, so a further start has nothing left
    // to send.
    start();
    sendOffers();
    EXPECT_THAT(buys(), IsEmpty());
    // No one asked in this run, so the grant reaches no caller.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StorePurchases, AStorePurchaseSeenBeforeIsConfirmedYetReportedAsRefused) {
    sendOffers();
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    // Reason 5 means the server has already dealt with this receipt, so the store is told it is
    // done although the caller hears a refusal.
    lounge.receive(reply::BuyShopOfferFailed(1011, 5));
    EXPECT_THAT(kept(), IsEmpty());

    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    // Reason 7 leaves the outcome open, so the transaction stays pending and can be sent again at
    // a later start.
    lounge.receive(reply::BuyShopOfferFailed(1011, 7));
    EXPECT_EQ(kept().size(), 1U);
    EXPECT_THAT(heard, ElementsAre("gems refused 1011 5 Offer has already been processed!",
                                   "gems refused 1011 7 Unknown reason. In-App Purchase is pending."));
}

// A lost answer must not hold the offer, nor the player, for good; nor may its late arrival confirm with the store a
// later receipt that the server may never have had.
TEST_F(StorePurchases, APurchaseWhoseAnswerDoesNotComeIsGivenUpAndItsLateAnswerConfirmsNothing) {
    // The limit is in milliseconds and the scheduler steps in seconds.
    const double wait = GenericIAPService::answerWaitMs / 1000;
    sendOffers();
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    Scheduler::stepSeconds(wait - 1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(CoreManager::Instance().isPurchasing);
    // One second short of the limit nothing has happened; two more seconds put it one second past.
    Scheduler::stepSeconds(2);
    EXPECT_THAT(heard, ElementsAre("gems refused 1011 7 Unknown reason. In-App Purchase is pending."));
    EXPECT_FALSE(CoreManager::Instance().isPurchasing);

    // Giving up frees the offer for a new purchase, though the first transaction is still pending.
    service->BuyProduct(1011, &gold, "tindral_gem_pack_002");
    answerSheet(true);
    ASSERT_EQ(buys().size(), 2U);
    // The first of these may be the late answer to the purchase given up. Nothing in it tells
    // which receipt it means, so the waiting caller gets the grant but neither receipt is
    // confirmed, and both stay pending.
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    lounge.receive(reply::BuyShopOfferOK(1011, -1, 500, 0));
    EXPECT_THAT(heard, ElementsAre("gems refused 1011 7 Unknown reason. In-App Purchase is pending.",
                                   "gold got 1011 500 0 receipt"));
    EXPECT_EQ(kept().size(), 2U);
    // The purchase that was answered must not be given up as well when its own limit passes.
    Scheduler::stepSeconds(wait + 1);
    EXPECT_EQ(heard.size(), 2U);

    // Both come again at the next start, where the server tells each apart.
    start();
    sendOffers();
    EXPECT_EQ(buys().size(), 2U);
    // Each refusal with 5 settles one receipt, so it takes two to empty the list.
    lounge.receive(reply::BuyShopOfferFailed(1011, 5));
    lounge.receive(reply::BuyShopOfferFailed(1011, 5));
    EXPECT_THAT(kept(), IsEmpty());

    // A gold pack given up answers its card, and its late answer reaches no one.
    heard.clear();
    service->BuyProduct(1000, &gold, "");
    Scheduler::stepSeconds(wait + 1);
    // The purchase was already given up with 10, and this answer must not be saved for the next
    // buyer either: the next purchase below hears only its own.
    lounge.receive(reply::BuyShopOfferOK(1000, -1, 0, 1500));
    EXPECT_THAT(heard, ElementsAre("gold store failed 1000 10"));
    service->BuyProduct(1000, &gold, "");
    lounge.receive(reply::BuyShopOfferOK(1000, -1, 0, 1500));
    EXPECT_THAT(heard, ElementsAre("gold store failed 1000 10", "gold got 1000 0 1500 no receipt"));
}

TEST_F(StorePurchases, AReceiptThatCannotBeReadStaysPendingAndNeverReachesTheLog) {
    sendOffers();
    // A copy, so that its receipt can be replaced without touching the store's product.
    tindral::StoreProduct product = *tindral::Store::controller()->withID("tindral_gem_pack_002");
    // Logging has to be on, or the search through the log at the end would prove nothing.
    features().m_allowLogging = true;
    LogCapture log;
    for (const char* receipt : {"", "not json", R"({"Store":"TindralStore","Payload":"p"})"}) {
        product.receipt = receipt;
        // Pending keeps the transaction open with the store; reporting it as complete would end it
        // without the server having seen a receipt.
        EXPECT_EQ(service->ProcessPurchase(product), tindral::PurchaseProcessingResult::Pending);
    }
    EXPECT_THAT(buys(), IsEmpty());
    EXPECT_FALSE(log.lines.empty());

    // A readable receipt now goes through. Its transaction id and payload, the last two fields of
    // the request, must not appear in any line logged so far.
    service->BuyProduct(1011, &gems, "tindral_gem_pack_002");
    answerSheet(true);
    const auto sent = buys();
    ASSERT_EQ(sent.size(), 1U);
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find(std::get<2>(sent[0])), std::string::npos) << line;
        EXPECT_EQ(line.find(std::get<3>(sent[0])), std::string::npos) << line;
    }
}

// The game's own sheet, over the popups: however it goes, the store hears an answer, and takes the next purchase.
class StoreSheet : public UiTest {
protected:
    // The popup is installed as the store's sheet before the offers start the store.
    StoreSheet() {
        AppPaths::useFolder(folder.path());
        StoreSheetPopup::Install();
        service.Initialize();
        lounge.receive(reply::PromotionOffers(List<ShopOfferRecord>{realMoneyOffer(1011, "tindral_gem_pack_002")}));
    }
    // The store is static and would otherwise keep the popup as its sheet for later tests.
    ~StoreSheet() override { tindral::Store::SetSheet({}); }

    // Null when no sheet is open, so the tests use it as a yes or no as well.
    static Ref<StoreSheetPopup> sheet() {
        const auto open = findComponents<StoreSheetPopup>();
        return open.empty() ? nullptr : open.front();
    }

    TemporaryFolder folder;
    TestLounge lounge;
    GenericIAPService service{IAPPlatform::Android};
    Lines heard;
    Buyer gems{heard, "gems"};
};

TEST_F(StoreSheet, ASheetThatGoesAnyWayButBuyCancelsItsPurchaseOnce) {
    using Ending = std::function<void(PopupManager&, StoreSheetPopup&)>;
    // The last one closes all popups from outside, without a word to the sheet itself, and the
    // store must still get its answer.
    const std::pair<std::string_view, Ending> endings[] = {
        {"its cancel", [](PopupManager&, StoreSheetPopup& sheet) { sheet.OnClickCancel(); }},
        {"its close", [](PopupManager&, StoreSheetPopup& sheet) { sheet.OnClose(); }},
        {"the close-all of a fresh login", [](PopupManager& popups, StoreSheetPopup&) { popups.CloseAllPopup(); }},
    };
    for (const auto& [way, end] : endings) {
        SCOPED_TRACE(way);
        heard.clear();
        // Each pass also depends on the one before: a purchase left open would have this one
        // refused.
        service.BuyProduct(1011, &gems, "tindral_gem_pack_002");
        Application::step();
        const auto open = sheet();
        ASSERT_TRUE(open);
        end(*popups, *open);
        // The steps after the ending give a second answer time to show up; the single line
        // expected below rules it out.
        Application::step();
        Application::step();
        EXPECT_FALSE(sheet());
        EXPECT_THAT(heard, ElementsAre("gems store failed 1011 4"));
        EXPECT_FALSE(CoreManager::Instance().isPurchasing);
    }
    // The store is free for the next purchase, which its sheet shows again.
    service.BuyProduct(1011, &gems, "tindral_gem_pack_002");
    Application::step();
    ASSERT_TRUE(sheet());
    sheet()->OnClickAccept();
    Application::step();
    EXPECT_THAT(lounge.takeSent(request::BuyShopOffer), testing::SizeIs(1));
}

TEST(PurchaseMessages, UnlistedReasonsFallBackToTheGeneralTexts) {
    // 0 and 9 stand for values without a text of their own and must share one general text. Store
    // failures have two: PurchaseMissing gets the longer one, Unknown the short one.
    EXPECT_EQ(IAPBuyShopOfferErrorUtility::GetErrorDescription(BuyShopOfferFailedReason{0}),
              "Unknown error occurred during shop offer purchase.");
    EXPECT_EQ(IAPBuyShopOfferErrorUtility::GetErrorDescription(BuyShopOfferFailedReason{9}),
              IAPBuyShopOfferErrorUtility::GetErrorDescription(BuyShopOfferFailedReason{0}));
    EXPECT_EQ(IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(StoreFailureReason::PurchaseMissing),
              "Unknown error occurred during in-app purchase.");
    EXPECT_EQ(IAPBuyShopOfferErrorUtility::GetIAPErrorDescription(StoreFailureReason::Unknown), "Unknown error.");
    using Item = IAPShopOfferItemUtility::ShopOfferItemDescEnum;
    EXPECT_EQ(IAPShopOfferItemUtility::GetGoldItemDesc(Item{6}), "Gold");
    // Gold alone gets a sentence, while gems and gold together get none, which is why a shop
    // card's trail for both carries an empty message.
    EXPECT_EQ(IAPManager::GrantDescription(-1, 0, 1500), "You received 1,500 Gold");
    EXPECT_EQ(IAPManager::GrantDescription(-1, 40, 2500), "");
}

} // namespace
} // namespace quorvel
