#include "TestClient.h"

#include "protocol/dispatcher/Frames.h"
#include "protocol/match/MatchMessages.h"
#include "standin/net/AbsurdFields.h"
#include "standin/net/Hostility.h"

#include <set>

namespace standin {
namespace {

using network::util::BinaryMessageRebuilderException;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr int seeds = 200;
/// Small enough for many seeds to be quick.
constexpr Extremes small{.count = 1000, .bytes = 20'000};

/// The absurd forms of a message over many seeds, each read with the message's own layout.
template <class... Fields>
std::vector<std::tuple<Fields...>> absurdForms(Message<Fields...> layout, const Bytes& message, int& refused) {
    std::vector<std::tuple<Fields...>> forms;
    for (int seed = 1; seed <= seeds; ++seed) {
        tindral::Random random(static_cast<std::uint64_t>(seed));
        const std::optional<Bytes> absurd = absurdFields(message, random, small);
        EXPECT_TRUE(absurd) << seed;
        EXPECT_EQ(messageId(*absurd), messageId(message)) << seed;
        EXPECT_NE(*absurd, message) << seed;
        try {
            forms.push_back(layout.decode(*absurd));
        } catch (const BinaryMessageRebuilderException& error) {
            // Only a count made impossible keeps a message from being read.
            EXPECT_THAT(error.what(), StartsWith("Impossible number of entries")) << seed;
            ++refused;
        }
    }
    return forms;
}

TEST(AbsurdFields, NumbersTextsAndListsTurnAbsurdWhileTheMessageStaysReadable) {
    int refused = 0;
    std::set<std::size_t> sizes;
    std::set<std::int64_t> ids;
    for (const auto& [list] : absurdForms(reply::FreeCueCaseList, reply::FreeCueCaseList({11, 12, 13}), refused)) {
        sizes.insert(list.size());
        ids.insert(list.begin(), list.end());
    }
    EXPECT_THAT(sizes, AllOf(Contains(0), Contains(3), Contains(small.count)));
    EXPECT_THAT(ids, AllOf(Contains(0), Contains(-1), Contains(INT32_MAX), Contains(INT64_MAX), Contains(INT64_MIN)));
    EXPECT_GT(refused, 0);

    // A list counted in a byte grows only as far as a byte counts.
    refused = 0;
    std::set<std::size_t> balances;
    for (const auto& [list] : absurdForms(reply::Wallet, reply::Wallet({{1, 2500}, {2, 40}}), refused))
        balances.insert(list.size());
    EXPECT_THAT(balances, AllOf(Contains(0), Contains(255)));

    std::set<std::size_t> names;
    std::set<std::int32_t> fees;
    for (const auto& [login] :
         absurdForms(reply::LoungeLoginOK, reply::LoungeLoginOK({.displayName = "Ann"}), refused)) {
        names.insert(login.displayName.size());
        fees.insert(login.botPlayerMaxEntryFee);
    }
    // Each byte that is no UTF-8 comes back as three.
    EXPECT_THAT(names, AllOf(Contains(0), Contains(3), Contains(testing::Ge(small.bytes / 2))));
    EXPECT_THAT(fees, AllOf(Contains(INT32_MAX), Contains(INT32_MIN), Contains(-1)));
}

TEST(AbsurdFields, HugeIsAMillionEntriesOrTenMegabytes) {
    std::optional<std::size_t> longestList;
    std::optional<std::size_t> longestName;
    for (std::uint64_t seed = 1; seed < 100 && !(longestList && longestName); ++seed) {
        tindral::Random random(seed);
        try {
            const auto [list] = reply::FreeCueCaseList.decode(*absurdFields(reply::FreeCueCaseList({11, 12}), random));
            if (list.size() > 2)
                longestList = list.size();
        } catch (const BinaryMessageRebuilderException&) {
            // An impossible count, which the first test looks at.
        }
        const auto [login] = reply::LoungeLoginOK.decode(*absurdFields(reply::LoungeLoginOK({}), random));
        if (login.displayName.size() > 1'000'000)
            longestName = login.displayName.size();
    }
    EXPECT_EQ(longestList, 1'000'000U);
    EXPECT_THAT(longestName, testing::Optional(testing::Ge(5'000'000U)));
}

TEST(AbsurdFields, AMessageInsideAnotherIsChangedWithinAndStaysReadable) {
    const Bytes inner = match_reply::TakeShot(30, 1001);
    int refused = 0;
    int changedWithin = 0;
    for (const auto& [key, game] :
         absurdForms(reply::MessageFromGameServer, reply::MessageFromGameServer("k", inner), refused)) {
        if (key != "k" || game == inner || messageId(game) != messageId(inner))
            continue;
        EXPECT_NO_THROW(match_reply::TakeShot.decode(game));
        ++changedWithin;
    }
    EXPECT_GT(changedWithin, seeds / 4);
}

TEST(AbsurdFields, TheSameSeedGivesTheSameMessageAndUnreadableInputNone) {
    const Bytes message = reply::UpdateWallet(250, 1);
    tindral::Random first(7);
    tindral::Random second(7);
    EXPECT_EQ(absurdFields(message, first), absurdFields(message, second));

    tindral::Random random(1);
    for (const Bytes& unreadable : {Bytes{}, Bytes{0x01}, Bytes{0x01, 0x00}, reply::Heartbeat(),
                                    Bytes{0x03, 0, 0, 0, 1}, Bytes{0x01, 0x00, 0xC8, 0x10}})
        EXPECT_FALSE(absurdFields(unreadable, random)) << testing::PrintToString(unreadable);
}

const Bytes relayed = server_frame::Relay(1, 1, 4, 9, reply::Wallet({{1, 2500}, {2, 40}}));

Verdict judgedAs(Fault fault) {
    Hostility hostility;
    Hostility::Kinds kinds{};
    kinds.at(static_cast<std::size_t>(fault)) = true;
    hostility.configure(1, 3, kinds);
    return hostility.judge(relayed);
}

TEST(Hostility, EachFaultChangesTheFrameAsItsNameSays) {
    using Check = std::function<void(const Verdict&)>;
    const auto one = [](const Verdict& verdict) -> const Outgoing& {
        EXPECT_THAT(verdict.frames, SizeIs(1));
        return verdict.frames.front();
    };
    const std::pair<Fault, Check> cases[]{
        {Fault::Drop, [](const Verdict& verdict) { EXPECT_THAT(verdict.frames, IsEmpty()); }},
        {Fault::Duplicate,
         [](const Verdict& verdict) {
             ASSERT_THAT(verdict.frames, SizeIs(2));
             EXPECT_EQ(verdict.frames[0].bytes, relayed);
             EXPECT_EQ(verdict.frames[1].bytes, relayed);
         }},
        {Fault::Delay,
         [&](const Verdict& verdict) {
             EXPECT_EQ(one(verdict).bytes, relayed);
             EXPECT_GE(verdict.delay, 100);
         }},
        {Fault::Reorder,
         [&](const Verdict& verdict) {
             EXPECT_EQ(one(verdict).bytes, relayed);
             EXPECT_TRUE(verdict.swapped);
         }},
        {Fault::Flip,
         [&](const Verdict& verdict) {
             EXPECT_EQ(one(verdict).bytes.size(), relayed.size());
             EXPECT_NE(one(verdict).bytes, relayed);
         }},
        {Fault::Truncate, [&](const Verdict& verdict) { EXPECT_LT(one(verdict).bytes.size(), relayed.size()); }},
        {Fault::Extend,
         [&](const Verdict& verdict) {
             const Bytes& bytes = one(verdict).bytes;
             EXPECT_GT(bytes.size(), relayed.size());
         }},
        {Fault::Absurd,
         [&](const Verdict& verdict) {
             const auto [server, type, confirmed, number, message] = server_frame::Relay.decode(one(verdict).bytes);
             EXPECT_EQ(number, 9);
             EXPECT_EQ(messageId(message), reply::Wallet.id);
             EXPECT_NE(one(verdict).bytes, relayed);
         }},
        {Fault::Empty,
         [](const Verdict& verdict) {
             ASSERT_THAT(verdict.frames, SizeIs(2));
             EXPECT_THAT(verdict.frames[0].bytes, IsEmpty());
             EXPECT_EQ(verdict.frames[1].bytes, relayed);
         }},
        {Fault::Text, [&](const Verdict& verdict) { EXPECT_EQ(one(verdict).form, Outgoing::Form::Text); }},
        {Fault::Fragment,
         [&](const Verdict& verdict) {
             EXPECT_EQ(one(verdict).form, Outgoing::Form::Fragmented);
             EXPECT_GE(one(verdict).pieceSize, 1U);
             EXPECT_LT(one(verdict).pieceSize, relayed.size());
         }},
        {Fault::Cut,
         [](const Verdict& verdict) {
             EXPECT_TRUE(verdict.cut);
             EXPECT_LE(verdict.frames.size(), 1U);
         }},
    };
    ASSERT_EQ(std::size(cases), faultKinds);
    for (const auto& [fault, check] : cases) {
        SCOPED_TRACE(nameOf(fault));
        const Verdict verdict = judgedAs(fault);
        EXPECT_EQ(verdict.fault, fault);
        check(verdict);
        EXPECT_EQ(faultNamed(nameOf(fault)), fault);
    }
}

TEST(Hostility, AShareOfTheFramesIsHarmedInTheSameWayForTheSameSeed) {
    const auto faults = [](std::uint64_t seed, double rate) {
        Hostility hostility;
        hostility.configure(rate, seed);
        std::vector<int> seen;
        for (int frame = 0; frame < 4000; ++frame) {
            const Verdict verdict = hostility.judge(relayed);
            seen.push_back(verdict.fault ? static_cast<int>(*verdict.fault) : -1);
        }
        return std::pair(seen, hostility.tally());
    };
    const auto [first, tally] = faults(5, 0.25);
    EXPECT_EQ(faults(5, 0.25).first, first);
    EXPECT_NE(faults(6, 0.25).first, first);
    const auto harmed = std::ranges::count_if(first, [](int fault) { return fault >= 0; });
    EXPECT_GT(harmed, 800);
    EXPECT_LT(harmed, 1200);
    for (std::size_t kind = 0; kind < faultKinds; ++kind)
        EXPECT_THAT(first, Contains(static_cast<int>(kind)));
    EXPECT_THAT(tally, StartsWith("messages 4000 drop "));

    Hostility quiet;
    quiet.configure(0.5, 5);
    quiet.off();
    const Verdict untouched = quiet.judge(relayed);
    EXPECT_FALSE(untouched.fault);
    EXPECT_THAT(untouched.frames, ElementsAre(testing::Field(&Outgoing::bytes, relayed)));
}

class Hostile : public StandInTest {};

TEST_F(Hostile, RepeatedHeldBackAndFragmentedFramesArriveWholeAndInOrder) {
    const std::vector<int> login{200, 216, 302, 303, 304, 305, 332, 338, 298, 300, 324, 342, 306, 343};
    servers.command("hostile 1 seed 4 only fragment");
    ann.logIn();
    EXPECT_EQ(ann.ids(), login);
    EXPECT_GT(ann.pieces, 10 * std::ssize(login));

    servers.command("hostile 1 seed 4 only duplicate,delay");
    bob.logIn();
    EXPECT_THAT(bob.ids(), IsEmpty());
    wait(20);
    EXPECT_EQ(bob.ids(), login);
    EXPECT_THAT(servers.command("get faults"),
                AllOf(StartsWith("messages "), testing::Not(testing::HasSubstr("duplicate 0 delay 0"))));
}

TEST_F(Hostile, AFaultChangesWhatIsSentAndNeverTheAccounts) {
    ann.logIn();
    ann.inbox.clear();
    servers.command("hostile 1 only drop");
    ann.send(request::BuyQuickGold(100, 1));
    EXPECT_THAT(ann.ids(), IsEmpty());
    EXPECT_EQ(get("gold"), 2600);
    EXPECT_EQ(servers.command("books"), "balanced");

    // What was lost on the way is still kept for the session, and a resume brings it.
    servers.command("hostile off");
    servers.command("cut");
    await([&] { return !ann.isOpen(); });
    ann.connect(1);
    EXPECT_EQ(ann.gold, 2600);

    servers.command("hostile 1 only cut");
    ann.send(request::GetArcadeHighScore());
    await([&] { return !ann.isOpen(); });
    servers.command("hostile off");
    ann.connect(1);
    EXPECT_TRUE(ann.isOpen());
    EXPECT_EQ(ann.ids().back(), 351);
}

} // namespace
} // namespace standin
