/*
 * Feeds replies through a test lounge into the shared player and shop managers and checks what
 * they store, send and pass on. Spies write their callbacks as lines of text into one list, so a
 * test can compare the order of calls across several listeners as well as their content. A typical
 * test registers or asks, lets the lounge receive a reply, then reads that list, the sent requests
 * or the manager's state. The level arithmetic and the product catalogue are tested without a
 * lounge.
 */
#include "base/Clock.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/player/Wallet.h"
#include "game/model/player/XPTool.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/shop/ShopManager.h"
#include "game/support/TestLounge.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

struct Spy final : Tracked, WalletListener_i, UserProfileCallback_i, BuyShopOfferCallback_i {
    Spy(Lines& lines, std::string name) : lines(lines), name(std::move(name)) {}

    // The plus sign appears only when the wallet calls the change an increase, so a first balance
    // of 500 reads "first 1=500" and a gain of 5 reads "first 2=5+".
    void walletChanged(std::int16_t currency, std::int64_t amount, bool increase) override {
        lines.push_back(fmt::format("{} {}={}{}", name, currency, amount, increase ? "+" : ""));
    }
    void userProfile(const UserProfilePtr& profile) override { lines.push_back(name + " " + profile->m_cDisplayName); }
    void buyShopOfferOK(std::int64_t id, std::int64_t, int, int) override {
        lines.push_back(fmt::format("{} bought {}", name, id));
    }
    void buyShopOfferFailed(std::int64_t, BuyShopOfferFailedReason reason) override {
        lines.push_back(fmt::format("{} refused {}", name, static_cast<int>(reason)));
    }

    // Held by reference, so the list has to outlive the spy.
    Lines& lines;
    std::string name;
};

class PlayerModels : public testing::Test {
protected:
    TestLounge lounge{7};
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    // Declared before the spies that refer to it, so it is built before them and destroyed after
    // them.
    Lines heard;
    Spy first{heard, "first"};
    Spy second{heard, "second"};
};

TEST_F(PlayerModels, TheWalletReportsEachChangeOnceToThoseStillAlive) {
    Wallet& wallet = Wallet::getWallet();
    wallet.addListener(&first);
    // The second registration must not double the reports: the list below holds one line per
    // change.
    wallet.addListener(&first);
    {
        // This spy ends with its block while still registered. A wallet that kept calling it would
        // touch a dead object or add a "gone" line.
        Spy gone{heard, "gone"};
        wallet.addListener(&gone);
    }
    lounge.receive(reply::Wallet(std::vector<BalanceRecord>{{1, 500}}));
    lounge.receive(reply::UpdateWallet(-200, 1));
    lounge.receive(reply::UpdateWallet(5, 2));
    wallet.removeListener(&first);
    // Arrives after the removal, so nobody hears it, but it still counts: currency 2 now stands at
    // 5 + 1 = 6, which the two checks on Gems enclose.
    lounge.receive(reply::UpdateWallet(1, 2));

    EXPECT_THAT(heard, ElementsAre("first 1=500", "first 1=300", "first 2=5+"));
    EXPECT_TRUE(wallet.hasCurrency(CurrencyType::Gems, 6));
    EXPECT_FALSE(wallet.hasCurrency(CurrencyType::Gems, 7));
}

TEST_F(PlayerModels, OneProfileReplyAnswersListenersAndThenTheWaitingNewestFirst) {
    Spy listener{heard, "listener"};
    profiles.addListener(&listener);
    // An unknown profile gives null at once and leaves the caller waiting. Both calls send a
    // request, even though they ask for the same profile.
    EXPECT_EQ(profiles.getUserProfile(9, &first), nullptr);
    EXPECT_EQ(profiles.getUserProfile(9, &second), nullptr);
    EXPECT_EQ(lounge.takeSent(), Sent(2, request::RequestUserProfile(9)));

    lounge.receive(reply::UserProfile(UserProfileRecord{9, "Ann"}));
    // The first reply used up the waiting callbacks, so this one reaches the permanent listener
    // alone.
    lounge.receive(reply::UserProfile(UserProfileRecord{9, "Bea"}));
    // Now answered from the stored profile: the return value is the result, and no "first Bea"
    // line follows.
    EXPECT_EQ(profiles.getUserProfile(9, &first)->getDisplayName(), "Bea");
    EXPECT_THAT(heard, ElementsAre("listener Ann", "second Ann", "first Ann", "listener Bea"));
}

TEST_F(PlayerModels, TheOwnLevelFollowsTheGoldSpentOnCues) {
    lounge.announceUser();
    lounge.receive(reply::LoungeLoginOK(LoginRecord{.completedFtue = true}));
    EXPECT_THAT(lounge.takeSent(request::RequestUserProfile), ElementsAre(std::tuple{7}));
    lounge.receive(reply::UserProfile(UserProfileRecord{.userProfileID = 7, .goldSpentLevelingUp = 91}));

    const UserProfilePtr own = profiles.getUserProfile();
    ASSERT_TRUE(own);
    // The login record supplied this flag and the later profile record the gold, yet one profile
    // shows both.
    EXPECT_TRUE(own->completedFTUE());
    // Level n begins at 23 * (n - 1)². With 91 gold, level 2 began at 23, so progress is 91 - 23 =
    // 68 of the 92 - 23 = 69 needed.
    EXPECT_EQ(std::tuple(own->getLevel(), own->getProgression(), own->getProgressionRequirement()),
              std::tuple(2, 68, 69));

    // The player data, which the home badge shows, takes the risen level, and the badge is told.
    ApplicationModel& model = applicationModel();
    // Starts at the level the profile has now, so that the coming rise is a visible change.
    model.PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.Level = 2});
    int updates = 0;
    struct : Tracked {
    } listener;
    model.BroadCastLocalAction.add(
        &listener, [&](const LocalSignal& signal) { updates += signal.EventType == LocalEvents::UpdatePlayerData; });
    // One more gold makes 92 = 23 * 2², exactly the start of level 3. The next level begins at
    // 207, hence 0 of 115.
    lounge.receive(reply::CueLevelUpOK(CueLevelUpRecord{.cueID = 1, .goldUsed = 1}));
    EXPECT_EQ(std::tuple(own->getLevel(), own->getProgression(), own->getProgressionRequirement()),
              std::tuple(3, 0, 115));
    EXPECT_EQ(std::tuple(model.PlayerData->Level, updates), std::tuple(3, 1));

    // 93 gold is still level 3, so the count of updates must stay at one.
    lounge.receive(reply::CueLevelUpOK(CueLevelUpRecord{.cueID = 1, .goldUsed = 1}));
    EXPECT_EQ(std::tuple(model.PlayerData->Level, updates), std::tuple(3, 1));
    // The handler refers to the local counter, so it is taken off before the test ends.
    model.BroadCastLocalAction.removeAll(&listener);
    model.ResetPlayerData();
}

TEST_F(PlayerModels, TheComputerKeepsOneProfileThroughRerolls) {
    profiles.randomizeBotPlayer();
    const UserProfilePtr bot = profiles.getUserProfile(1, nullptr);
    Clock::advance(5);
    profiles.randomizeBotPlayer();

    EXPECT_EQ(profiles.getUserProfile(1, nullptr), bot);
    // The clock was moved on by five seconds, so the date is still that of the first roll.
    EXPECT_EQ(bot->m_nCreatingDate, Clock::utcMillis() - 5000);
    EXPECT_THAT(bot->getDisplayName(), testing::MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+"));
}

TEST_F(PlayerModels, EachOfferListReplacesTheLastAndAnswersGoToTheLatestBuyer) {
    ShopManager& shop = ShopManager::getShopManager();
    EXPECT_FALSE(shop.getShopOffers());
    // No purchase is under way and no callback is set, and the reply must be harmless.
    lounge.receive(reply::BuyShopOfferOK(1, -1, 0, 0));
    lounge.receive(reply::AddShopOffers(std::vector<ShopOfferRecord>{{1}, {2}}));
    lounge.receive(reply::AddShopOffers(std::vector<ShopOfferRecord>{{.shopOfferID = 3, .goldAmount = 40}}));
    ASSERT_EQ(shop.getShopOffers()->size(), 1U);
    EXPECT_EQ(shop.getShopOffers()->front().getGoldAmount(), 40);

    shop.buyShopOffer(3, &first);
    shop.buyShopOffer(4, &second, "store", "transaction", "receipt");
    EXPECT_EQ(lounge.takeSent().back(), request::BuyShopOffer(4, "store", "transaction", "receipt"));
    // The shop keeps one callback, the latest. The answer for offer 3, which the first spy bought,
    // therefore goes to the second, and so does the refusal after it.
    lounge.receive(reply::BuyShopOfferOK(3, -1, 0, 40));
    lounge.receive(reply::BuyShopOfferFailed(4, 9));
    EXPECT_THAT(heard, ElementsAre("second bought 3", "second refused 9"));
}

TEST(XPTool, LevelsBeginAtSquaresOfTheFactor) {
    // The pairs sit on both sides of the borders 23 * 1² and 23 * 2²; a negative amount counts as
    // level 1.
    for (const auto& [xp, level] : {std::pair{-5, 1}, {22, 1}, {23, 2}, {91, 2}, {92, 3}})
        EXPECT_EQ(XPTool::getLevel(xp), level) << xp;
    // The largest int lies in level 9663, whose upper border, 23 * 9663² = 2147592087, no longer
    // fits an int. Splitting and rebuilding must still give the same number.
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(XPTool::getXP(XPTool::getLevel(most), XPTool::getProgression(most)), most);
    // A negative progression adds nothing, which leaves the start of level 3.
    EXPECT_EQ(XPTool::getXP(3, -4), 92);
}

TEST(ProductProvider, TheBuiltInCatalogueHasItsPacksInTextOrder) {
    ProductProvider::init(ProductProvider::LoadResourceTextfile());
    const ProductProvider& catalogue = ProductProvider::getProductProvider();
    std::vector<int> orders;
    for (const auto& pack : catalogue.getSoftCurrencyPacks())
        orders.push_back(pack->order);

    // The 6 before the 5 shows that packs keep their place in the text and are not sorted by their
    // order field.
    EXPECT_THAT(orders, ElementsAre(1, 2, 3, 4, 6, 5, 7));
    EXPECT_EQ(catalogue.getSoftCurrencyPacks().at(0)->hardCurrencyPrice, Product_i::notForSale);
    EXPECT_EQ(catalogue.getProductMap().size(), 13U);
}

TEST(ProductProvider, SkipsIncompleteDisabledAndRepeatedEntries) {
    // Builds one entry from the shared fields plus the given rest. Doubled braces are how fmt
    // writes a literal brace.
    const auto pack = [](int bundle, std::string_view rest) {
        return fmt::format(
            R"({{"bundleid": {}, "identifier": "id", "discountLabel": "", "order": 1, "discount": "", "videoProduct": false, {}}})",
            bundle, rest);
    };
    // Entry 1 lacks "given", entry 2 is disabled, and the second entry 3 repeats a bundle id. Only
    // the first entry 3 stays, so the amount is 3 and not 4.
    ProductProvider::init(fmt::format(
        R"({{"cash": [{}, {}, {}, {}]}})", pack(1, R"("enabled": true)"), pack(2, R"("enabled": false, "given": 2)"),
        pack(3, R"("enabled": true, "given": 3)"), pack(3, R"("enabled": true, "given": 4)")));

    const auto& packs = ProductProvider::getProductProvider().getHardCurrencyPacks();
    ASSERT_EQ(packs.size(), 1U);
    EXPECT_EQ(packs[0]->hardCurrencyGiven, 3);
    EXPECT_EQ(packs[0]->iapIdentifier, "id");
}

} // namespace
} // namespace quorvel
