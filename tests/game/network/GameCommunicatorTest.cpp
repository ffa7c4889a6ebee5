/*
 * Checks how a match codec turns calls into bytes, bytes into calls, and aim changes into packed
 * events and back. Requests leave through the lounge client, wrapped in a lounge request, while
 * incoming match messages go from the lounge to the codec and end as text lines in the recorder.
 * The packer collects aim changes until its interval has passed and ships them through the codec;
 * the depacker plays such events back against a start time. Many messages are written with
 * spell(), where a digit is a literal byte and a letter is a typed value equal to its position, so
 * \"2dd\" carries 2, 2.0 and 3.0.
 */
#include "game/network/match/GameCommunicator.h"

#include "game/network/match/AimEventDepacker.h"
#include "game/network/match/AimEventPacker.h"
#include "game/support/MatchRecorder.h"
#include "game/support/SampleMessages.h"
#include "game/support/TestLounge.h"
#include "protocol/match/MatchMessages.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using namespace testing;

struct MatchCodec : Test {
    // The codec must be registered with the client, or incoming match messages would have no way
    // to reach the recorder.
    MatchCodec() { lounge.client().setGameCommunicator(codec); }

    // take() empties the recorder, so each result holds just the calls made by this one message.
    std::vector<std::string> callsOf(const Bytes& message) {
        lounge.receiveMatch(message);
        return inbox.take();
    }

    TestLounge lounge;
    MatchRecorder inbox;
    std::shared_ptr<GameCommunicator> codec = std::make_shared<GameCommunicator>(&lounge.client(), 9, 1, "k", &inbox);
    LogCapture log;
};

TEST_F(MatchCodec, RequestsHaveTheirBytesInsideTheLoungeRequest) {
    codec->sendJoinGame(42);
    // The first 006B is the request id 107, the second is the letter k of the key. The inner
    // message is 0x11 bytes long: 3 for its id, 5 for the int 1 and 9 for the long 42.
    EXPECT_THAT(lounge.takeSent(), ElementsAre(hex("01 006B 04 0000000000000009 07 00000001 006B 08 00000011 "
                                                   "01 0064 03 00000001 04 000000000000002A")));

    codec->sendBreakOutcomeGameOver({});
    // A refusal to play again travels as 2, not as 0.
    codec->sendPlayAgain(false);
    // With no events at all nothing is sent, which is why seven calls give six messages.
    codec->sendPackedAimEvents({}, {}, {});
    // The trailing 99 is the cue id. An event of kind 1 leaves it out, so the bytes end with the
    // double 8.
    codec->sendPackedAimEvents({}, AimEvent{1, 3, 4, 5, 6, 7, 8, 99}, {});
    codec->sendBallDraggedAimingEvent({3, 4, 0, 2});
    codec->sendShotTaken({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    codec->sendShotOutcomeContinue(2, {3, 4, 5, true, {{9, 10, 11, 8}}, 12, {13}});
    EXPECT_THAT(lounge.takeSentToMatch(),
                ElementsAre(hex("01 0065 00 01 00 00"), hex("01 0069 00 02"), spell(107, "11iddidd"),
                            spell(102, "3bdd"), spell(103, "dddddddddl"), spell(104, "2biii11bddbiI")));
}

TEST_F(MatchCodec, EveryMessageMakesItsCallAndNoneWhenCutShort) {
    std::vector<std::string> calls;
    for (const SampleMessage& sample : sampleMatchMessages) {
        Bytes message = sample.bytes();
        message.pop_back();
        // Throws away the lines of the sample before, so that the check below sees just the
        // failure of the shortened message.
        log.take();
        EXPECT_THAT(callsOf(message), IsEmpty()) << sample.id;
        EXPECT_THAT(log.take(), Contains(StartsWith("Exception caught while GameCommunicator"))) << sample.id;
        std::ranges::copy(callsOf(sample.bytes()), std::back_inserter(calls));
    }
    EXPECT_THAT(calls, ElementsAreArray({"gameJoined [2:cue9@10]",
                                         "joinGameRejected 1",
                                         "participantUpdate 1:cue8@9",
                                         "getReady 1",
                                         "rackTable 1 2 3 turn5:rules13",
                                         "breakTimeout 1",
                                         "takeShot 1 2",
                                         "takeShotTimeout 1",
                                         "updateCueAction 2 3 4",
                                         "shotTaken angle3:power7:cue10",
                                         "serverSimulatingOutcome",
                                         "gameOver [2] 3 4",
                                         "wannaPlayAgain 1",
                                         "closingGameslot",
                                         "PlayAgainStatus 1 true",
                                         "serverSimulationOutcome 1 turn3:rules11",
                                         "packedAimEvents kind0:cue9 kind1:cue1 -",
                                         "updateGameTimer 2 3",
                                         "opponentForfit 1 2 3 4",
                                         "cannedChat 1 2",
                                         "playerSkin 1 cloth2:floor7",
                                         "xpAdded [2:3]",
                                         "applicationPause 1 2",
                                         "resyncTableUpdate turn2:rules10",
                                         "liveEventTournamentUpdate 1 true 3 4",
                                         "setCueInUse 1 2 3",
                                         "heartbeat",
                                         "roomBoosterStatus true 2 3"}));
}

TEST_F(MatchCodec, OptionalAndVariantValues) {
    // Values missing at the end get defaults: here the third becomes 1.
    EXPECT_THAT(callsOf(spell(129, "ll")), ElementsAre("setCueInUse 1 2 1"));
    EXPECT_THAT(callsOf(spell(131, "0")), ElementsAre("roomBoosterStatus false 1 -1"));
    EXPECT_THAT(callsOf(spell(103, "lsii1hsl")), ElementsAre("participantUpdate 1:cue8@1"));
    EXPECT_THAT(callsOf(spell(109, "2dd")), ElementsAre("updateEnglishAction 2 3"));
    EXPECT_THAT(callsOf(spell(109, "3bdd")), ElementsAre("updateBallDraggedAction 3 4"));
    // An unknown kind makes no call, and neither does the incomplete message below.
    EXPECT_THAT(callsOf(spell(109, "4")), IsEmpty());
    EXPECT_THAT(callsOf(spell(119, "l")), IsEmpty());
    EXPECT_THAT(callsOf(spell(118, "2lil")), ElementsAre("updateGameTimer 2 3"));
    // The count says 5, but the call has room for three events and reading stops there. A fourth
    // read would run past the end and lose the whole message.
    EXPECT_THAT(callsOf(spell(117, "51iddidd2iddidd1iddidd")),
                ElementsAre("packedAimEvents kind1:cue1 kind2:cue1 kind1:cue1"));

    // The second event has an int where a double belongs. The first one is readable, yet the
    // message is dropped as a whole.
    EXPECT_THAT(callsOf(spell(117, "21iddidd2ii")), IsEmpty());
    EXPECT_THAT(log.take(), Contains(HasSubstr("we expected START_DOUBLE_1 to be a double, instead it was: int. ")));
}

TEST_F(MatchCodec, ExternalIdsStayOutOfTheLog) {
    // The log gives the size in place of the bytes: 3 for the id, 9 for the long and 7 for a
    // string of one character make 19.
    for (const int id : {101, 103, 121})
        lounge.receiveMatch(spell(static_cast<std::int16_t>(id), "ls"));
    EXPECT_THAT(log.take(), AllOf(Contains(HasSubstr(", 19 bytes)")).Times(3), Each(Not(HasSubstr("0x")))));
    EXPECT_THAT(Participant(1, "Ann", 2, 3, true, 2, "secret", 0, 4, 5).toDebugString(), Not(HasSubstr("secret")));
}

TEST_F(MatchCodec, AimIsShippedOnceTheIntervalHasPassedSinceItsFirstChange) {
    // The interval runs from the first change at 100. At 2100 exactly 2000 have passed and nothing
    // is sent; at 2101 the events go out, and the forced flush then finds nothing left.
    AimEventPacker packer(2000);
    packer.cueMovement(1, 10, 100);
    packer.cueBallDrag(5, 6, 500);
    packer.cueMovement(9, 99, 900);
    packer.cueMovement(2, 20, 2050);
    packer.process(2100, codec.get(), 301);
    EXPECT_THAT(lounge.takeSentToMatch(), IsEmpty());

    packer.process(2101, codec.get(), 301);
    packer.forceFlush(codec.get(), 301);
    // Times are counted from 100, so the last movement at 2050 becomes 1950. Just the first and
    // last value of each kind survive, which drops 9 and 99. The single drag is both start and
    // end, at 400.
    EXPECT_THAT(lounge.takeSentToMatch(), ElementsAre(match_request::PackedAimEvents(
                                              {{0, 0, 1, 10, 1950, 2, 20, 301}, {2, 400, 5, 6, 400, 5, 6}})));
}

TEST(AimReplay, EasesBetweenTheEndsAndTurnsTheShortWay) {
    AimEventDepacker replay;
    // The three slots take the kinds in any order. Event times are relative to the 5000 given
    // last.
    replay.setAimEvents(AimEvent{1, 100, 0, 32, 500, 32, 0}, AimEvent{0, 0, 6.0, 0, 1000, 0.2, 10, 301},
                        AimEvent{2, 300, 1, 1, 300, 7, 8}, 5000);
    // The english event starts at 5100, so a millisecond earlier the caller's own values come
    // back.
    EXPECT_THAT(replay.getEnglish(-1, -2, 5099), ElementsAre(-1, -2));
    // A quarter of the way through, the easing 3t²-2t³ gives 0.15625, which is 5 out of 32; the
    // other value falls from 32 to 27.
    EXPECT_THAT(replay.getEnglish(-1, -2, 5200), ElementsAre(DoubleEq(5), DoubleEq(27)));
    // Start and end coincide here, so the end value is returned and no division by a zero duration
    // may happen.
    EXPECT_THAT(replay.getDrag(0, 0, 5300), ElementsAre(7, 8));
    // From 6.0 to 0.2 the short way leads through a full turn: 0.2 is taken as 6.4832, and the
    // middle is 6.2416.
    EXPECT_THAT(replay.getCueMovement(0, 0, 5500), ElementsAre(DoubleNear(6.2416, 1e-4), DoubleEq(5)));
    EXPECT_THAT(replay.getCueMovement(0, 0, 5999)[0], DoubleNear(0.2, 1e-4));
    EXPECT_TRUE(replay.hasCueMovement2(5999));
    // The end time itself no longer belongs to the movement.
    EXPECT_FALSE(replay.hasCueMovement2(6000));

    replay.setAimEvents({}, {}, {}, 6000);
    // Clearing the events brings the caller's values back, but the last cue id stays.
    EXPECT_THAT(replay.getCueMovement(3, 4, 7000), ElementsAre(3, 4));
    EXPECT_EQ(replay.getCueID(), 301);
}

} // namespace
} // namespace quorvel
