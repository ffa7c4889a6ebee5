#include "game/model/records/vOShopCardDataV2.h"
#include "game/shop/cards/ShopCardViewV2.h"
#include "game/shop/tab/ContainerReelView.h"
#include "game/ui/UiTest.h"
#include "platform/Preferences.h"

namespace quorvel {
namespace {

constexpr std::int64_t hour = 3'600'000;

class ShopReelTest : public UiTest {
protected:
    ShopReelTest() { Preferences::deleteAll(); }

    void fill(int cards, std::int64_t duration = hour) {
        reel = Template("ShopReelColumn").instantiate<ContainerReelView>();
        reel->ColumnId = 1;
        reel->Initialize();
        for (int i = 0; i < cards; ++i) {
            auto data = std::make_shared<vOShopCardDataV2>();
            data->ShopOfferId = 20 + i;
            data->Name = fmt::format("Case {}", i);
            data->Cover = 3;
            data->Currency = 2;
            data->Cost = 100;
            data->ReelColumn = 1;
            data->ShopOffer = ShopOffer{.m_nShopOfferID = 20 + i, .m_nDuration = duration};
            reel->AddChild(Template("ShopTallCard"), data);
        }
        Application::step();
    }

    static void storeSlot(int index, std::int64_t start) {
        Preferences::setInt("COL1_INDEX", index);
        const std::string key = ContainerReelView::slotKey(1, index);
        Preferences::setString(key, key);
        Preferences::setFloat(ContainerReelView::startKey(key), static_cast<float>(start));
    }

    void tick(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds) {
            Clock::advance(Clock::frameSeconds);
            Application::step();
            reel->CalculateTime(Clock::utcMillis());
        }
    }

    std::string timer() const { return textOf(reel->currentCard()->object(), "TimeLeft"); }
    static float storedStart(int index) {
        return Preferences::getFloat(ContainerReelView::startKey(ContainerReelView::slotKey(1, index)));
    }

    Ref<ContainerReelView> reel;
};

TEST_F(ShopReelTest, FirstShowingStartsASlotForTheFirstCard) {
    fill(3);
    reel->ArrangeChildren();
    reel->CalculateTime(Clock::utcMillis());

    EXPECT_EQ(Preferences::getInt("COL1_INDEX", -1), 0);
    EXPECT_EQ(Preferences::getString("COL1_0"), "COL1_0");
    EXPECT_EQ(storedStart(0), static_cast<float>(Clock::utcMillis()));
    EXPECT_EQ(reel->currentIndex(), 0);
    EXPECT_EQ(timer(), "1h");
    EXPECT_TRUE(reel->cards()[0]->object()->isActiveSelf());
    EXPECT_FALSE(reel->cards()[1]->object()->isActiveSelf());
}

// After the slide the next card's slot begins: its keys replace the old ones.
TEST_F(ShopReelTest, AnEndedSlotSlidesTheNextCardInAndStoresItsSlot) {
    // The store keeps the start as a 32-bit float: this one it keeps exactly.
    constexpr std::int64_t floatStep = 131'072;
    const std::int64_t start = Clock::utcMillis() / floatStep * floatStep;
    Clock::useSteppedTime(start + hour - 1500);
    fill(3);
    storeSlot(0, start);
    reel->ArrangeChildren();
    reel->CalculateTime(Clock::utcMillis());
    EXPECT_TRUE(reel->isCounting());
    EXPECT_EQ(timer(), "1s");

    tick(1.6);
    EXPECT_FALSE(reel->isCounting());
    tick(1.3);
    EXPECT_TRUE(reel->isCounting());
    EXPECT_EQ(reel->currentIndex(), 1);
    EXPECT_EQ(Preferences::getInt("COL1_INDEX"), 1);
    EXPECT_FALSE(Preferences::hasKey("COL1_0"));
    EXPECT_FALSE(Preferences::hasKey("COL1_0_DURATION"));
    EXPECT_EQ(Preferences::getString("COL1_1"), "COL1_1");
    EXPECT_FALSE(reel->cards()[0]->object()->isActiveSelf());
    EXPECT_TRUE(reel->cards()[1]->object()->isActiveSelf());
}

// What a restart finds in the store: the column goes on where it was, or starts over when that is not possible.
TEST_F(ShopReelTest, ResumesOrStartsOverFromTheStore) {
    struct Case {
        const char* what;
        int cards;
        int storedIndex;
        std::int64_t ago;
        int expectedIndex;
        bool freshSlot;
    };
    const Case cases[] = {
        {"resumes a running slot", 3, 2, hour / 2, 2, false},
        {"rotates once past a slot that ended while away", 3, 0, 5 * hour, -1, false},
        {"starts over when the column lost cards", 3, 4, 0, 0, true},
        {"takes a negative index as the first card", 3, -2, 0, 0, true},
        {"one card starts its slot again in place", 1, 0, 2 * hour, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::deleteAll();
        fill(c.cards);
        if (c.storedIndex >= 0)
            storeSlot(c.storedIndex, Clock::utcMillis() - c.ago);
        else
            Preferences::setInt("COL1_INDEX", c.storedIndex);
        reel->ArrangeChildren();
        if (c.expectedIndex >= 0) {
            EXPECT_EQ(reel->currentIndex(), c.expectedIndex);
            EXPECT_EQ(Preferences::getInt("COL1_INDEX"), c.expectedIndex);
            EXPECT_TRUE(reel->isCounting());
        } else {
            EXPECT_FALSE(reel->isCounting()); // sliding
        }
        if (c.freshSlot) {
            EXPECT_EQ(storedStart(reel->currentIndex()), static_cast<float>(Clock::utcMillis()));
        }
        reel->object()->destroy();
        Application::step();
    }
}

// A tick after the column was emptied reaches no card that is gone.
TEST_F(ShopReelTest, AnEmptiedColumnNoLongerCounts) {
    fill(2);
    reel->ArrangeChildren();
    reel->EmptyChildren();
    Application::step();

    EXPECT_FALSE(reel->isCounting());
    EXPECT_FALSE(reel->currentCard());
    reel->CalculateTime(Clock::utcMillis() + 2 * hour);
    reel->Forward();
}

} // namespace
} // namespace quorvel
