/*
 * Decodes the messages of one match into callback calls, and wraps outgoing match messages for the
 * lounge. `handleMessage` builds a router over the bytes, and `route` ties each reply to a
 * callback method or to a helper that unpacks its record first. Two replies with a variable number
 * of entries are read by hand from the router's reader. Standard exceptions raised on the way end
 * in the log. In the other direction, `send` adds the server id and matching key and passes the
 * message to the lounge communicator.
 */
#include "game/network/match/GameCommunicator.h"

#include "game/network/MessageRouter.h"
#include "game/network/lounge/LoungeCommunicator_i.h"
#include "game/network/match/GameCommunicatorCallback_i.h"
#include "protocol/MessageText.h"
#include "protocol/match/MatchMessages.h"

#include <fmt/core.h>

namespace quorvel {
namespace {

using namespace network::util;
using Callback = GameCommunicatorCallback_i;
using AimPack = std::array<std::optional<AimEvent>, AimEvent::typeCount>;

/// Reads a pack of aim events, and says which value it was when one is of the wrong kind.
class AimPackReader {
public:
    // Keeps a reference to the reader and a view of the message, so both must outlive this object.
    // The view serves only to print the whole message when a value has the wrong type.
    AimPackReader(BinaryMessageRebuilder& source, ByteView message) : m_source(source), m_message(message) {}

    // Returns a pack only if each event that it tries to read is well formed. One bad value
    // discards the whole pack, including the events before it.
    std::optional<AimPack> read() {
        std::uint8_t count = 0;
        if (!take(count, nARG_TYPE_BYTE, "#PACKED_AIM_EVENTS to be a byte", "GameCommunicator: "))
            return std::nullopt;
        AimPack pack;
        // The count comes from the message, so it is capped at the three slots of the pack. A
        // count of 2 leaves the third slot empty; with a count of 5, only three events are read.
        for (auto& event : std::span(pack).first(std::min<std::size_t>(count, pack.size()))) {
            if (!takeEvent(event.emplace()))
                return std::nullopt;
        }
        return pack;
    }

private:
    // The `&&` chain fixes the order in which the fields are read and stops at the first mismatch.
    // The type has to come first, because it decides whether a cue id follows: only a cue movement
    // carries one.
    bool takeEvent(AimEvent& event) {
        return take(event.m_nAimEventType, nARG_TYPE_BYTE, "EVENT_TYPE to be a byte") &&
               take(event.m_nStartTimestamp, nARG_TYPE_INT, "START_TIME_STAMP to be an int") &&
               take(event.m_vStartDouble1, nARG_TYPE_DOUBLE, "START_DOUBLE_1 to be a double") &&
               take(event.m_vStartDouble2, nARG_TYPE_DOUBLE, "START_DOUBLE_2 to be a double") &&
               take(event.m_nStopTimestamp, nARG_TYPE_INT, "STOP_TIME_STAMP to be an int") &&
               take(event.m_vStopDouble1, nARG_TYPE_DOUBLE, "STOP_DOUBLE_1 to be a double") &&
               take(event.m_vStopDouble2, nARG_TYPE_DOUBLE, "STOP_DOUBLE_2 to be a double") &&
               (event.m_nAimEventType != AimEvent::nAIM_EVENT_TYPE_CUE_MOVEMENT ||
                take(event.m_nCueID, nARG_TYPE_LONG, "CUE_ID to be a long", "GameCommunicator: "));
    }

    template <class Value>
    bool take(Value& value, TypeTag tag, const char* expected, const char* prefix = "") {
        // The tag is compared before the value is read, so a mismatch can be logged with the type
        // that was found and `value` stays untouched.
        if (const std::uint8_t found = m_source.peekNextMessageType(); found != tag) {
            Log::info(fmt::format(
                "{}When decoding nS_PACKED_AIM_EVENT we expected {}, instead it was: {}. Entire message was: {}",
                prefix, expected, BinaryMessageRebuilder::getTypeAsString(found), describeMatchMessage(m_message)));
            return false;
        }
        WireReader{m_source}(value);
        return true;
    }

    BinaryMessageRebuilder& m_source;
    ByteView m_message;
};

// The pack is decoded even without a callback, so malformed events are still logged. Slots that
// the message did not fill are passed on as `std::nullopt`.
void packedAimEvents(BinaryMessageRebuilder& source, ByteView message, Callback* to) {
    const auto pack = AimPackReader(source, message).read();
    if (pack && to)
        runLogged("Exception caught during callback for nS_PACKED_AIM_EVENT",
                  [&] { to->packedAimEvents((*pack)[0], (*pack)[1], (*pack)[2]); });
}

// Each timer takes effect as it is read, so those before a broken one still count.
void updateGameTimers(BinaryMessageRebuilder& source, Callback* to) {
    // The first byte is the number of timers, and zero means that nothing follows. Each record is
    // read even when there is no callback, since reading is what moves the source on to the next
    // one.
    for (int left = source.getNextByte(); left > 0; --left) {
        PlayerAmountRecord timer;
        WireReader{source}(timer);
        if (to)
            to->updateGameTimer(timer.userID, timer.amount);
    }
}

// Takes a reference, so the caller must rule out a null callback first. The cue id is passed on
// for cue movements only, and a type other than these three is ignored.
void aimAction(const AimActionRecord& action, Callback& to) {
    if (action.type == NineBallProtocol_i::nAIM_EVENT_TYPE_CUE_MOVEMENT)
        to.updateCueAction(action.first, action.second, action.cueID);
    else if (action.type == NineBallProtocol_i::nAIM_EVENT_TYPE_ENGLISH)
        to.updateEnglishAction(action.first, action.second);
    else if (action.type == NineBallProtocol_i::nAIM_EVENT_TYPE_BALL_DRAGGED)
        to.updateBallDraggedAction(action.first, action.second);
}

// Takes a pointer and handles null itself, so that a status update that reaches nobody leaves a
// trace in the log.
void participantUpdate(const Participant& participant, Callback* to) {
    if (!to) {
        Log::info("Callback is null for nS_UPDATE_PLAYER_STATUS message!");
        return;
    }
    Log::info(fmt::format("participantUpdate for userid: {}", participant.getUserID()));
    to->participantUpdate(participant);
}

void resyncTableUpdate(const pool::logic::TableUpdate& table, Callback* to) {
    // The callback runs before the log line is built. If it throws, the exception goes up to
    // `handleMessage` and the table is not logged here.
    if (to)
        to->resyncTableUpdate(table);

    std::string line = fmt::format("On S_RESYNCH_TABLE_UPDATE from server, table update is: TableState={}, "
                                   "PlayerInTurn={}, WinnerIndex={}, BallInHand={}, #BallUpdates={}",
                                   table.getTableState(), table.getPlayerInTurn(), table.getWinnerIndex(),
                                   table.hasBallInHand() ? "True" : "False", table.getBallUpdates().size());
    std::size_t index = 0;
    // The ball updates are appended to the same string, so the whole table ends up in one log
    // entry. Doubled braces in the format print as single ones.
    for (const auto& ball : table.getBallUpdates()) {
        line += fmt::format(", BallUpdate[{}]={{BallNumber:{}, xpos={}, ypos={}, state={}}} ", index++,
                            ball.getNumber(), ball.getXPosition(), ball.getYPosition(), ball.getState());
    }
    Log::info(line);
}

// A new reply needs an entry here as well as a callback method. Where the record matches the
// method, the method pointer is enough. The lambdas below serve replies whose record must be split
// into arguments or chosen by type.
void route(MessageRouter& router, ByteView message, Callback* to) {
    using namespace match_reply;
    router.on(GameJoined, to, &Callback::gameJoined);
    router.on(JoinGameRejected, to, &Callback::joinGameRejected);
    router.on(GetReady, to, &Callback::getReady);
    router.on(RackTable, to, &Callback::rackTable);
    router.on(BreakTimeout, to, &Callback::breakTimeout);
    router.on(TakeShot, to, &Callback::takeShot);
    router.on(TakeShotTimeout, to, &Callback::takeShotTimeout);
    router.on(ShotTaken, to, &Callback::shotTaken);
    router.on(ServerSimulatingOutcome, to, &Callback::serverSimulatingOutcome);
    router.on(ServerSimulationOutcome, to, &Callback::serverSimulationOutcome);
    router.on(GameOver, to, &Callback::gameOver);
    router.on(WannaPlayAgain, to, &Callback::wannaPlayAgain);
    router.on(ClosingGameslot, to, &Callback::closingGameslot);
    router.on(PlayAgainStatus, to, &Callback::PlayAgainStatus);
    router.on(OpponentForfit, to, &Callback::opponentForfit);
    router.on(CannedChat, to, &Callback::cannedChat);
    router.on(PlayerSkin, to, &Callback::playerSkin);
    router.on(XpAdded, to, &Callback::xpAdded);
    router.on(ApplicationPause, to, &Callback::applicationPause);
    router.on(LiveEventTournamentUpdate, to, &Callback::liveEventTournamentUpdate);
    router.on(Heartbeat, to, &Callback::heartbeat);

    router.on(ParticipantUpdate, [to](const Participant& participant) { participantUpdate(participant, to); });
    router.on(ResyncTableUpdate, [to](const TableRecord& table) { resyncTableUpdate(table, to); });
    // The null check belongs in this lambda, because `aimAction` dereferences its callback
    // unconditionally.
    router.on(AimAction, [to](const AimActionRecord& action) {
        if (to)
            aimAction(action, *to);
    });
    router.on(SetCueInUse, [to](const CueInUseRecord& cue) {
        if (to)
            to->setCueInUse(cue.userID, cue.cueID, cue.level);
    });
    router.on(RoomBoosterStatus, [to](const BoosterStatusRecord& booster) {
        if (to)
            to->roomBoosterStatus(booster.active, booster.boostFactor, booster.boostCueID);
    });

    // These two messages hold a count followed by that many entries, so they are matched by id and
    // read step by step.
    if (router.id() == PackedAimEvents.id)
        packedAimEvents(router.reader(), message, to);
    else if (router.id() == UpdateGameTimers.id)
        updateGameTimers(router.reader(), to);
}

} // namespace

// Server id and matching key address the outgoing messages. The game id is not sent by `send`; it
// is only kept for `getGameID`.
GameCommunicator::GameCommunicator(Ref<LoungeCommunicator_i> lounge, std::int64_t serverID, std::int64_t gameID,
                                   std::string matchingKey, Ref<GameCommunicatorCallback_i> callback)
    : m_cLoungeCommunicator(std::move(lounge)),
      m_nServerID(serverID),
      m_nGameID(gameID),
      m_cMatchingKey(std::move(matchingKey)),
      m_cCallback(std::move(callback)) {}

// The `try` block also covers the construction of the router and the callbacks that run inside
// `route`, so a standard exception from a callback is logged as a parsing failure too. The kind of
// exception decides the log level.
void GameCommunicator::handleMessage(ByteView message) {
    try {
        MessageRouter router(message);
        Log::info(fmt::format("[VELMISK] Handling message with ID: {}", router.id()));
        route(router, message, m_cCallback.get());
    } catch (const std::exception& failure) {
        Log::write(logLevelOf(failure),
                   fmt::format("Exception caught while GameCommunicator was parsing message from Server. "
                               "Message was: {} and exception was: {}",
                               describeMatchMessage(message), failure.what()));
    }
}

// Passes the flush on to the lounge communicator, as this class keeps no queue of its own. Without
// a lounge it does nothing.
void GameCommunicator::flush() {
    if (m_cLoungeCommunicator)
        m_cLoungeCommunicator->flush();
}

// The match message becomes the payload of a lounge message. Without a lounge communicator it is
// dropped silently.
void GameCommunicator::send(const Bytes& message) {
    if (m_cLoungeCommunicator)
        m_cLoungeCommunicator->sendMessageToGameServer(m_nServerID, m_cMatchingKey, message);
}

} // namespace quorvel
