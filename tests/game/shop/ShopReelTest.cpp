#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/shop/ReelSlotStart.h"
#include "game/shop/cards/ShopCardViewV2.h"
#include "game/shop/tab/ContainerReelView.h"
#include "game/ui/UiTest.h"
#include "platform/Preferences.h"

#include <limits>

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

    /// As an earlier version kept a slot: its start as a 32-bit float.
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
    static std::int64_t storedStart(int index) {
        return ReelSlotStart::read(ContainerReelView::startKey(ContainerReelView::slotKey(1, index)));
    }

    Ref<ContainerReelView> reel;
};

TEST_F(ShopReelTest, FirstShowingStartsASlotForTheFirstCard) {
    fill(3);
    reel->ArrangeChildren();
    reel->CalculateTime(Clock::utcMillis());

    EXPECT_EQ(Preferences::getInt("COL1_INDEX", -1), 0);
    EXPECT_EQ(Preferences::getString("COL1_0"), "COL1_0");
    EXPECT_EQ(storedStart(0), Clock::utcMillis());
    EXPECT_EQ(reel->currentIndex(), 0);
    EXPECT_EQ(timer(), "1h");
    EXPECT_TRUE(reel->cards()[0]->object()->isActiveSelf());
    EXPECT_FALSE(reel->cards()[1]->object()->isActiveSelf());
}

// After the slide the next card's slot begins: its keys replace the old ones.
TEST_F(ShopReelTest, AnEndedSlotSlidesTheNextCardInAndStoresItsSlot) {
    // A float that keeps this start exactly.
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
            EXPECT_EQ(storedStart(reel->currentIndex()), Clock::utcMillis());
        }
        reel->object()->destroy();
        Application::step();
    }
}

// A restart is a new column reading what the last one stored. Near 2027 a float of milliseconds is exact only to about
// two minutes, so the start must come back as it was kept; one that an earlier version kept as a float still counts
// from the time that float gives.
TEST_F(ShopReelTest, ARestartResumesTheSlotFromTheStartThatWasKept) {
    constexpr std::int64_t second = 1000;
    // December 2026, and no whole multiple of the float's step there.
    constexpr std::int64_t start = 1'798'000'000'123;
    const auto restart = [this](std::int64_t now) {
        reel->object()->destroy();
        Application::step();
        fill(3);
        Clock::useSteppedTime(now);
        reel->ArrangeChildren();
        reel->CalculateTime(Clock::utcMillis());
    };

    fill(3);
    Clock::useSteppedTime(start);
    reel->ArrangeChildren();
    restart(start + hour - second);
    EXPECT_TRUE(reel->isCounting());
    EXPECT_EQ(reel->currentIndex(), 0);
    EXPECT_EQ(timer(), "1s");
    tick(1.1);
    EXPECT_FALSE(reel->isCounting()) << "the slot ends on time and the next card slides in";

    struct Case {
        const char* what;
        float kept;
        const char* shows;
    };
    // 1'797'999'951'872 is the float that the start above becomes, 48,251 ms before it.
    const Case cases[] = {{"a float of the old form", 1'797'999'951'872.0F, "59m 11s"},
                          {"a float of a start long over", 1'790'000'000'000.0F, ""},
                          {"no time at all", std::numeric_limits<float>::infinity(), ""}};
    for (const auto& [what, kept, shows] : cases) {
        SCOPED_TRACE(what);
        Preferences::deleteAll();
        Preferences::setInt("COL1_INDEX", 1);
        Preferences::setString("COL1_1", "COL1_1");
        Preferences::setFloat("COL1_1_DURATION", kept);
        restart(start);
        EXPECT_EQ(reel->isCounting(), *shows != 0);
        if (*shows != 0) {
            EXPECT_EQ(reel->currentIndex(), 1);
            EXPECT_EQ(timer(), shows);
        }
    }
}

// A hand-edited file may hold anything under a start key: what is no time reads as a start long over.
TEST(ReelSlotStartTest, ReadsWholeNumbersOfMillisecondsAndNothingElse) {
    const std::pair<const char*, std::int64_t> cases[] = {{"1798000000123", 1'798'000'000'123},
                                                          {"-5", -5},
                                                          {"1798000000123ms", 0},
                                                          {" 1798000000123", 0},
                                                          {"1.798e12", 0},
                                                          {"99999999999999999999", 0},
                                                          {"-9223372036854775808", 0}};
    for (const auto& [text, start] : cases) {
        Preferences::setString("COL2_0_DURATION", text);
        EXPECT_EQ(ReelSlotStart::read("COL2_0_DURATION"), start) << text;
    }
    Preferences::setInt("COL2_0_DURATION", 7);
    EXPECT_EQ(ReelSlotStart::read("COL2_0_DURATION"), 0);
    EXPECT_EQ(ReelSlotStart::read("COL2_1_DURATION"), 0);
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
