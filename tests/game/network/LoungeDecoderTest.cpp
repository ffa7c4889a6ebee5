/*
 * Feeds encoded lounge messages to the decoder and checks which event comes out and with what
 * contents, or which lines reach the log. The fixture passes itself to the decoder as the sender
 * of requests and drops what is sent, so decoding can be tested without a link. raisedBy()
 * subscribes for the length of one message and returns what the event carried. Messages from
 * spell() use a digit for a literal byte and a letter for a value equal to its position, which
 * lets an expected number show where in the message it came from.
 */
#include "game/network/lounge/LoungeDecoder.h"

#include "game/network/lounge/LoungeRequests.h"
#include "game/support/SampleMessages.h"
#include "protocol/lounge/Replies.h"
#include "support/Faults.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using namespace testing;
using Hub = LoungeEvents;

class LoungeDecoder : public Test, public Tracked, LoungeRequests {
protected:
    void receive(const Bytes& message) { decodeLoungeMessage(message, {m_callback, *this}); }

    /// The last argument of the event that the message raises.
    template <class... Args>
    auto raisedBy(const Bytes& message, Event<Args...>& event) {
        // Holds a copy of the arguments, which can be read after the event is over. If no event
        // was raised, value() throws and the test fails.
        std::optional<std::tuple<Args...>> raised;
        event.add(this, [&](const Args&... args) { raised.emplace(args...); });
        receive(message);
        // The subscriber refers to the local above, so it must be gone before this returns; some
        // tests call this twice for the same event.
        event.removeAll(this);
        return std::get<sizeof...(Args) - 1>(raised.value());
    }

    // A message that cannot be decoded gives exactly two lines, the description and the exception.
    static auto failureLines() {
        return ElementsAre(StartsWith("ERROR Exception caught while LoungeCommunicator was parsing"),
                           StartsWith("Exception "));
    }

    LogCapture log;

private:
    void sendMessage(const Bytes&) override {}
    std::int64_t getUserID() const override { return 0; }

    EventsOnlyCallback m_callback;
};

TEST_F(LoungeDecoder, EveryReplyRaisesItsEventOnceAndNoneWhenCutShort) {
    for (const SampleMessage& sample : sampleLoungeMessages) {
        SCOPED_TRACE(sample.id);
        LogCapture lines;
        int raised = 0;
        sample.watchEvent(&lines, [&] { ++raised; });

        Bytes message = sample.bytes();
        // Without its last byte the final value is incomplete. No event may be raised with half of
        // the data, even though the values before it could be read.
        message.pop_back();
        receive(message);
        EXPECT_EQ(raised, 0);
        EXPECT_THAT(lines.take(), failureLines());

        receive(sample.bytes());
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(LoungeDecoder, MissingTailsGetTheirDefaults) {
    // After six values the rest are defaults, such as false, 1 and \"default\". The next message
    // goes on to position 10, so just the last field is filled in.
    EXPECT_THAT(raisedBy(spell(200, "siiiil"), Hub::LoungeLoginOK),
                FieldsAre("1", 2, 3, 4, 5, 6, false, 1, "default", 0, 0));
    EXPECT_THAT(raisedBy(spell(200, "siiiil1lsi"), Hub::LoungeLoginOK),
                FieldsAre("1", 2, 3, 4, 5, 6, true, 8, "9", 10, 0));
    EXPECT_THAT(raisedBy(spell(241, "1"), Hub::ConnectPlatformOK), FieldsAre(true, false));
    EXPECT_THAT(raisedBy(spell(317, "ll"), Hub::ClaimFreeCueCaseOK), FieldsAre(1, 2, ""));
    EXPECT_EQ(raisedBy(spell(332, "iiliiliil#sliilsiiilil"), Hub::DivisionList).cycleLength, 0);

    const auto match = raisedBy(spell(205, "llslshsiili"), Hub::LaunchQuickPlay);
    // Eleven values are sent, and the closing 1, 1 and false are defaults. The fields at positions
    // 5 and 6 are not compared.
    EXPECT_THAT(match, FieldsAre(1, 2, "3", 4, _, _, "7", 8, 9, 10, 11, 1, 1, false));
    const auto profile = raisedBy(spell(232, "lsllliiiiiiiiiiishill"), Hub::UserProfile);
    EXPECT_THAT(profile, FieldsAre(1, "2", 3, 4, 5, 6, FieldsAre(7, 8, 9, 10, 11), FieldsAre(12, 13, 14, 15, 16), "17",
                                   18, 19, 20, 21, 1, 0));
}

TEST_F(LoungeDecoder, ARoomsOrderIsItsWaitForTheComputerAndTheOrderOfItsGates) {
    // Each # is the count of a list with one entry and takes up a position too. The room's order
    // is therefore the 4 at position 4.
    const auto rooms = raisedBy(spell(298, "l#liillll#ihii#iilili#ilihiibil1lhf"), Hub::RoomList);
    ASSERT_THAT(rooms, SizeIs(1));
    EXPECT_EQ(rooms[0].order, 4);
    // The wager and its gate both end with the room's 4. The gate's own last value, 21, is read to
    // stay in step but shows up nowhere.
    EXPECT_THAT(rooms[0].wagers,
                ElementsAre(FieldsAre(11, 12, 13, 14, ElementsAre(FieldsAre(16, 17, 18, 19, 20, 4)), 4)));
    EXPECT_THAT(rooms[0].rewards,
                ElementsAre(FieldsAre(23, 24, 25, 26, 27, 28, 29, 30, 31, ElementsAre(FieldsAre(33, 34, 35)))));
}

TEST_F(LoungeDecoder, ASlotsTypeDecidesWhatFollowsIt) {
    // Two slots follow the first 2. Type 1 has a byte and an int, here 6 and 7; type 3 adds a long
    // and a flag, here 11 and true.
    EXPECT_THAT(raisedBy(spell(309, "lii21bi3bil1"), Hub::OpenCueCaseOK).slotList,
                ElementsAre(FieldsAre(1, 6, 7, 0, false), FieldsAre(3, 9, 10, 11, true)));
    // Here type 4 is reported as type 3 and brings a long, 15. A slot sent as type 3 has no long
    // and gets 0.
    EXPECT_THAT(raisedBy(spell(315, "lii31bi3bib4bilb"), Hub::PeekCueCaseContentOK).slotList,
                ElementsAre(FieldsAre(1, 6, 7, 0, 0, false), FieldsAre(3, 9, 10, 0, 11, false),
                            FieldsAre(3, 13, 14, 15, 16, false)));
}

TEST_F(LoungeDecoder, AFalseFlagEndsTheMessage) {
    int removed = 0;
    Hub::LiveEventTournamentInfoRemoved.add(this, [&] { ++removed; });
    receive(spell(295, "0"));
    EXPECT_EQ(removed, 1);
    EXPECT_THAT(raisedBy(spell(263, "lshsbi0"), EventsOnlyCallback::FriendAdded).amounts, IsEmpty());
    // The count of 3 sizes both lists even though the false flags mean that no entries follow.
    EXPECT_THAT(raisedBy(hex("01 0110 03 00000003 00 00"), Hub::RewardSet), FieldsAre(false, SizeIs(3), SizeIs(3)));
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(LoungeDecoder, ImpossibleCountsAreTurnedAway) {
    // The largest int and -1. The count sets the size of the lists, so it has to be checked before
    // memory is asked for.
    for (const char* digits :
         {"01 0144 03 7FFFFFFF", "01 0144 03 FFFFFFFF", "01 0110 03 7FFFFFFF 00 00", "01 0110 03 FFFFFFFF 00 00"}) {
        receive(hex(digits));
        EXPECT_THAT(log.take(), AllOf(failureLines(), Contains(HasSubstr("Impossible number")))) << digits;
    }
}

TEST_F(LoungeDecoder, UnknownIdsAreSilentAndWrongFirstValuesHaveTheirOwnLine) {
    // An id that the decoder does not handle is neither an event nor an error, and negative ids
    // are no exception.
    for (const int id : {-5, 150, 202, 217, 299, 312, 352})
        receive(spell(static_cast<std::int16_t>(id), "is"));
    EXPECT_THAT(log.take(), IsEmpty());

    // The first value is a byte, so no id can be read and the message is dumped. The three others
    // have a known id but a wrong first value, and each gives one line instead of the usual two.
    receive(hex("00 C8"));
    receive(spell(200, "i"));
    receive(spell(201, "h"));
    receive(spell(204, "s"));
    EXPECT_THAT(
        log.take(),
        ElementsAre(
            "ERROR First message argument was not a short, instead it was: byte. Entire message was: [0x0000][0x00C8]",
            StartsWith("ERROR On LOGIN_OK displayname was not a String, instead it was: int"),
            StartsWith("ERROR Login denied reason was not a byte, instead it was: short"),
            StartsWith("ERROR On ECHO data was not an array of bytes, instead it was: String")));
}

TEST_F(LoungeDecoder, ABrokenMessageWithCredentialsIsNotDumped) {
    // These ids get their size logged in place of their bytes: 3 for the id and 7 for a string of
    // one character make 10.
    for (const int id : {206, 232, 348}) {
        receive(spell(static_cast<std::int16_t>(id), "s"));
        EXPECT_THAT(log.take(),
                    AllOf(Contains(HasSubstr(fmt::format("(id {}, 10 bytes)", id))), Each(Not(HasSubstr("0x")))));
    }
}

TEST_F(LoungeDecoder, AFailingSubscriberIsAFaultThatGoesNoFurther) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    Hub::LoungeLoginFailed.add(this, fail);
    Hub::ItemBought.add(this, fail);
    // Both subscribers throw, yet receive() returns normally. The expected faults name the login
    // callback alone.
    receive(spell(201, "b"));
    receive(spell(230, "l"));
    EXPECT_THAT(takeFaults(), ElementsAre("ERROR Exception while doing callback for loungeLoginFailed(): broken",
                                          "Exception broken"));
}

} // namespace
} // namespace quorvel
