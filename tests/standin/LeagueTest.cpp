/*
 * Constructs a League from the shipped content, with and without a folder that holds a saved
 * league.json, and checks what it makes of extreme values. The saved "ahead" shifts the start of
 * the cycles, so an unusable one must stop the construction with a message that names the file and
 * the fault. The second test asks for the lowest and highest cycle numbers, whose starts must stay
 * in order.
 */
#include "TestClient.h"

#include "standin/model/League.h"
#include "support/TemporaryFolder.h"

namespace standin {
namespace {

using testing::ThrowsMessage;

struct Saved {
    std::string text;
    std::string line;
};

TEST(League, HowFarItsCyclesRunAheadIsRefusedInItsOwnTermsWhenItCannotBe) {
    const Content content = Content::load(shippedContent());
    const AccountStore accounts({});
    const tindral::TemporaryFolder folder;
    const std::string file = (folder.path() / "league.json").string();
    const std::string may = ", and may hold a whole number of ms from 0 to 31622400000000, a thousand years";
    // The first two numbers do not fit a signed 64-bit integer: 18446744073709551615 is 2^64 - 1,
    // which a plain conversion would turn into -1.
    const std::vector<Saved> table{
        {R"({"ahead": 1e300})", "Cannot read " + file + ": /ahead holds 1e+300" + may},
        {R"({"ahead": 18446744073709551615})", "Cannot read " + file + ": /ahead holds 18446744073709551615" + may},
        {R"({"ahead": -5})", "Cannot read " + file + ": /ahead holds -5" + may},
        {R"({"ahead": "soon"})", "Cannot read " + file + R"(: /ahead holds "soon")" + may},
        {R"({"behind": 5})", "Cannot read " + file + R"(: it has no "ahead")"},
        {R"({"ahead": 5, "ahead": 6})", "Cannot read " + file + ": /ahead is given twice"},
    };
    for (const Saved& saved : table) {
        folder.write("league.json", saved.text);
        EXPECT_THAT([&] { League league(content, accounts, folder.path()); },
                    ThrowsMessage<std::runtime_error>(saved.line))
            << saved.text;
    }
    // The upper limit itself is accepted: 1000 × 366 days of 86,400,000 ms. A league that runs
    // ahead begins its cycles earlier by that much.
    folder.write("league.json", R"({"ahead": 31622400000000})");
    const League league(content, accounts, folder.path());
    EXPECT_EQ(league.startOfCycle(1), content.league.firstCycleStart - 31'622'400'000'000);
}

TEST(League, ACycleThatNoTimeHoldsBeginsInItsOrderAndHasABoard) {
    // The longest cycles that the content may give, where a cycle of any 32-bit number would overflow its start.
    Content content = Content::load(shippedContent());
    // This is 31,622,400,000 ms, and 2^31 such cycles come to about 6.8 × 10^19 ms, over seven
    // times what a signed 64-bit number holds.
    content.league.cycleLength = Millis{366} * 24 * 60 * 60 * 1000;
    const AccountStore accounts({});
    const League league(content, accounts);
    const Millis now = league.startOfCycle(3);
    EXPECT_LT(league.startOfCycle(INT32_MIN), league.startOfCycle(0));
    EXPECT_GT(league.startOfCycle(INT32_MAX), now);
    const Id highest = content.league.divisions.back().id;
    for (const int cycle : {INT32_MIN, INT32_MAX})
        EXPECT_EQ(std::ssize(league.board(highest, cycle, now)), content.league.bracketSize) << cycle;
}

} // namespace
} // namespace standin
