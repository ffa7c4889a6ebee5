// A case's rarity from the server is any int: on every way that it reaches a view it ends as the nearest category.
#include "engine/qt/Visual.h"
#include "engine/scene/Template.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/dialogs/LootBoxOpeningDialogView.h"
#include "game/cases/dialogs/PurchaseDetailsDialogView.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/leagues/LeagueMessages.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/shop/ShopManager.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/shop/dialogs/InterstitialDialogView.h"
#include "game/shop/dialogs/OneTimePromotionOfferDialogView.h"
#include "game/shop/offers/PromotionOfferModule.h"
#include "game/support/SampleRooms.h"
#include "game/support/TestLounge.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/UiTest.h"
#include "game/ui/cases/CaseShells.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "support/TemporaryFolder.h"

#include <QQuickItem>

#include <limits>

namespace quorvel {

/// By its name, where gtest would print its bytes.
static void PrintTo(CueCategory category, std::ostream* out) {
    *out << nameOf(category);
}

namespace {

using enum CueCategory;

constexpr int smallest = std::numeric_limits<int>::min();
constexpr int largest = std::numeric_limits<int>::max();

struct Sent {
    int rarity;
    CueCategory shown;
    /// The place among a dialog's five shells that the number itself shows, or -1 for none.
    int shell;
};

constexpr Sent rarities[] = {{smallest, Common, -1}, {-1, Common, -1},  {0, Common, -1},    {1, Common, 0},
                             {3, Rare, 2},           {5, Legendary, 4}, {6, Legendary, -1}, {largest, Legendary, -1}};

/// A case of the rarity given, of 800 gold and 4 cards of a rarity past the last.
PeekedCueCaseRecord peeked(std::int64_t id, int rarity) {
    PeekedCueCaseRecord record{id, 3, rarity};
    record.slotList.push_back({1, 0, 800});
    record.slotList.push_back({3, 1, 4, 1, 200});
    return record;
}

/// The gold slot has no rarity; the cards' shows as the last.
const std::vector<std::uint8_t> cardsShown{0, static_cast<std::uint8_t>(Legendary)};

// Each way takes every row in turn, in one world: the dialogs' own templates are what it needs, and tests of the
// dialog layer that come later put stand-ins in their place.
class CaseRarity : public UiTest {
protected:
    CaseRarity() { AppPaths::useFolder(folder.path()); }

    template <class View>
    Ref<View> shown(DialogId id) {
        for (int frame = 0; frame < 10; ++frame)
            Application::step();
        return dialogs->findDialog(id).as<View>();
    }
    void close(DialogId id) {
        dialogs->SafeClose(id);
        for (int frame = 0; frame < 10; ++frame)
            Application::step();
    }
    static Ref<CueRewardMonitor> makeMonitor() {
        return Template::fromText("Monitor", R"(import Tindral
            Node { Script { type: "CueRewardMonitor" } })")
            .instantiate()
            ->component<CueRewardMonitor>();
    }

    TemporaryFolder folder;
    TestLounge lounge;
};

TEST_F(CaseRarity, OfTheInterstitialsCase) {
    FTUEModule::GetInstance().IsEligibleForInterstitial = true;
    ShopManager::getShopManager();
    constexpr std::int64_t featured = InterstitialManager::VORORUREV_LOOTCASE_ID;
    for (const Sent& sent : rarities) {
        lounge.receive(reply::AddShopOffers(List<ShopOfferRecord>{{.shopOfferID = 24,
                                                                   .order = 5,
                                                                   .duration = 7'200'000,
                                                                   .minDivisionRequirement = 1,
                                                                   .maxDivisionRequirement = 11,
                                                                   .cueCaseID = featured}}));
        InterstitialManager::Instance().ShowInterstitial();
        lounge.receive(reply::PeekCueCaseContentOK(peeked(featured, sent.rarity)));

        const auto dialog = shown<InterstitialDialogView>(DialogId::InterstitialDialog);
        ASSERT_TRUE(dialog) << sent.rarity;
        EXPECT_EQ(dialog->LootboxRarity, sent.shown) << sent.rarity;
        EXPECT_EQ(dialog->PeekData->CardRarities, cardsShown) << sent.rarity;
        close(DialogId::InterstitialDialog);
        // It is offered once a day on a device; the next row is on one that has never shown it.
        Preferences::deleteAll();
    }
}

TEST_F(CaseRarity, OfThePromotionOffersCase) {
    ShopOffer offer;
    offer.m_nShopOfferID = 5001;
    offer.m_nMinDivisionRequirement = 2;
    offer.m_nMaxDivisionRequirement = 4;
    offer.m_nGoldAmount = 2500;
    offer.m_nCueCaseID = 61;
    offer.m_nCurrencyID = 5;
    PromotionOfferModule& promotion = PromotionOfferModule::Instance();
    promotion.PromotionOfferData = {offer};
    promotion.Initialize();
    for (const Sent& sent : rarities) {
        promotion.AssesPromotionOffer(false, 3, false);
        lounge.receive(reply::PeekCueCaseContentOK(peeked(61, sent.rarity)));

        const auto dialog = shown<OneTimePromotionOfferDialogView>(DialogId::OneTimePromotionOfferDialog);
        ASSERT_TRUE(dialog) << sent.rarity;
        EXPECT_EQ(dialog->Rarity, static_cast<int>(sent.shown)) << sent.rarity;
        close(DialogId::OneTimePromotionOfferDialog);
    }
}

/// The way of a room's case details, a shop card's, the league's promotion dialog's and a case widget's.
TEST_F(CaseRarity, OfAPeekThatTheMonitorAnswers) {
    CueCaseManager::getCueCaseManager();
    const Ref<CueRewardMonitor> monitor = makeMonitor();
    std::int64_t id = 70;
    for (const Sent& sent : rarities) {
        std::optional<vOCueCasePayload> answer;
        monitor->StartPeek(++id, [&answer](const vOCueCasePayload& payload) { answer = payload; });
        lounge.receive(reply::PeekCueCaseContentOK(peeked(id, sent.rarity)));

        ASSERT_TRUE(answer) << sent.rarity;
        EXPECT_EQ(answer->CueCaseRarity, static_cast<int>(sent.shown)) << sent.rarity;
        EXPECT_EQ(answer->CardRarities, cardsShown) << sent.rarity;
    }
}

TEST_F(CaseRarity, OfAnOpenedCase) {
    CueRewardMonitor::OnGameOverOverlay = false;
    CueRewardMonitor::HasFTUEReward = false;
    CueCaseManager::getCueCaseManager();
    makeMonitor();
    broadcast(LocalEvents::ChangeScreen, {.Name = ScreenNames::MainHomeScreen});
    std::int64_t id = 30;
    for (const Sent& sent : rarities) {
        lounge.receive(reply::FreeCueCaseList(std::vector<std::int64_t>{++id}));
        lounge.receive(reply::PeekCueCaseContentOK(peeked(id, 1)));
        for (int frame = 0; frame < 250; ++frame)
            Application::step();
        OpenedCueCaseRecord opened{id, 3, sent.rarity};
        opened.slotList.push_back({1, 0, 800});
        lounge.receive(reply::OpenCueCaseOK(opened));

        const auto dialog = shown<LootBoxOpeningDialogView>(DialogId::LootBoxOpeningDialogZorvenleague);
        ASSERT_TRUE(dialog) << sent.rarity;
        EXPECT_EQ(dialog->CueCategory, sent.shown) << sent.rarity;
        dialog->OnClose();
        for (int frame = 0; frame < 10; ++frame)
            Application::step();
    }
}

TEST_F(CaseRarity, OfTheFreeCaseOfTheDivision) {
    LeagueManager::getLeagueManager();
    const CueCaseManager& cases = CueCaseManager::getCueCaseManager();
    lounge.receive(fullDivisionList());
    // Each row in a division of its own, whose free case is 900 and the division's number.
    int division = 0;
    for (const Sent& sent : rarities) {
        lounge.receive(leagueLogin(++division));
        lounge.receive(reply::PeekCueCaseContentOK(peeked(900 + division, sent.rarity)));
        EXPECT_EQ(cases.getFreeCueCaseRarity(), sent.shown) << sent.rarity;
    }
}

TEST_F(CaseRarity, ShowsAShellOnlyForARarityThatHasOne) {
    const Ref<SceneObject> stage = build(R"(import Tindral
        Node {
            component Shell: Node { property string shell }
            Shell { objectName: "S1" } Shell { objectName: "S2" } Shell { objectName: "S3" }
            Shell { objectName: "S4" } Shell { objectName: "S5" }
        })");
    std::vector<Ref<SceneObject>> shells;
    for (const char* name : {"S1", "S2", "S3", "S4", "S5"})
        shells.push_back(stage->findChild(name));
    for (const Sent& sent : rarities) {
        showCaseShell(shells, {}, sent.rarity, nullptr);
        for (std::size_t place = 0; place < shells.size(); ++place)
            EXPECT_EQ(shells[place]->isActiveSelf(), static_cast<int>(place) == sent.shell) << sent.rarity;
    }
}

/// The rarities of the glows' places lit below `top`: a place has a rarity, and neither a shell nor a place of its own.
void glowsLit(const SceneObject& top, std::vector<int>& lit) {
    for (const Ref<SceneObject>& child : top.children()) {
        const QQuickItem& item = child->visual().item();
        if (child->isActiveSelf() && item.property("rarity").isValid() && !item.property("shell").isValid() &&
            !item.property("place").isValid())
            lit.push_back(item.property("rarity").toInt());
        glowsLit(*child, lit);
    }
}

/// A shop card's rarity is read from the game's files, as any int: a case's details light the glow of that rarity
/// alone, and none for a number that names no rarity.
TEST_F(CaseRarity, OfAShopCardsGlow) {
    for (const Sent& sent : rarities) {
        const auto dialog = Template("PurchaseDetailsDialog").instantiate<PurchaseDetailsDialogView>();
        auto card = std::make_shared<vOShopCardDataV2>();
        card->Rarity = sent.rarity;
        dialog->SetShopData(card);
        dialog->Show();
        std::vector<int> lit;
        glowsLit(*dialog->object(), lit);
        EXPECT_EQ(lit, sent.shell >= 0 ? std::vector{sent.rarity} : std::vector<int>{}) << sent.rarity;
        dialog->object()->destroy();
        Application::step();
    }
}

/// A room's reward names its rarity in a byte.
TEST_F(CaseRarity, OfARoomsCase) {
    const struct {
        std::uint8_t rarity;
        CueCategory shown;
    } bytes[] = {{0, Common}, {3, Rare}, {6, Legendary}, {255, Legendary}};
    for (const auto& [rarity, shown] : bytes) {
        const auto card = Template("LocationCard").instantiate<LocationCardView>();
        card->SetLocationData(SampleRoom{.rarity = rarity}.record());
        Application::step();
        EXPECT_EQ(card->object()->findChild("RoomCase")->parent()->get("rarity").number(), static_cast<int>(shown))
            << int{rarity};
        card->object()->destroy();
        Application::step();
    }
}

} // namespace
} // namespace quorvel
