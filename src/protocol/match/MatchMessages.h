// The layout of every message between a client and the game server; they travel inside lounge messages.
#pragma once

#include "protocol/encoding/Message.h"
#include "protocol/match/AimEvent.h"
#include "protocol/match/MatchRecords.h"
#include "protocol/match/Participant.h"

namespace quorvel::match_request {

using Id = NineBallProtocol_i;

/// protocolVersion, startingCueID
inline constexpr Message<std::int32_t, std::int64_t> JoinGame{Id::nC_JOIN_GAME};
// Has the same body as ShotOutcome; only the id tells a break from a later shot.
inline constexpr Message<OutcomeRecord> BreakOutcome{Id::nC_BREAK_OUTCOME};
// One unpacked input. Its record uses type codes 1 to 3, whereas the AimEvent entries of
// PackedAimEvents use 0 to 2, so a code must be translated when moving between them: English is 2
// here and 1 there.
inline constexpr Message<AimActionRecord> AimAction{Id::nC_AIM_EVENT};
// The server's ShotTaken carries the same record under a different id, 110 instead of 103.
inline constexpr Message<ShotRecord> ShotTaken{Id::nC_SHOT_TAKEN};
inline constexpr Message<OutcomeRecord> ShotOutcome{Id::nC_SHOT_OUTCOME};
/// result
inline constexpr Message<std::uint8_t> PlayAgain{Id::nC_PLAY_AGAIN};
// Carries no fields, so the id is the whole meaning.
inline constexpr Message<> ExitGame{Id::nC_EXIT_GAME};
// Several aim changes in one message, with times counted from the earliest start in the pack.
inline constexpr Message<ByteCountedList<AimEvent>> PackedAimEvents{Id::nC_PACKED_AIM_EVENT};
/// cannedChatID
inline constexpr Message<std::int32_t> CannedChat{Id::nC_CANNED_CHAT};
// Names no player; the server's PlayerSkin puts a userID before the same record.
inline constexpr Message<SkinRecord> PlayerSkin{Id::nC_PLAYER_SKIN};
/// state
inline constexpr Message<std::int32_t> ApplicationPause{Id::nC_APPLICATION_PAUSE};
/// cueID
inline constexpr Message<std::int64_t> SetCueInUse{Id::nC_SET_CUE_IN_USE};
inline constexpr Message<> Heartbeat{Id::nC_GAME_HEARTBEAT};

} // namespace quorvel::match_request

namespace quorvel::match_reply {

using Id = NineBallProtocol_i;

// Each participant may or may not end with a cue level, and the reader tells by peeking at the
// next type. That works in this list because the next participant begins with a long.
inline constexpr Message<List<Participant>> GameJoined{Id::nS_GAME_JOINED};
/// reason
inline constexpr Message<std::uint8_t> JoinGameRejected{Id::nS_JOIN_GAME_REJECTED};
// A single participant in the same layout as in GameJoined. A field starting with an int could not
// be added after it without being taken for the cue level.
inline constexpr Message<Participant> ParticipantUpdate{Id::nS_UPDATE_PLAYER_STATUS};
/// timeout
inline constexpr Message<std::int32_t> GetReady{Id::nS_GET_READY};
/// breakingUserID, gameTimer, breakTimeout, table
inline constexpr Message<std::int64_t, std::int32_t, std::int32_t, TableRecord> RackTable{Id::nS_BREAK};
/// breakingUserID
inline constexpr Message<std::int64_t> BreakTimeout{Id::nS_BREAK_TIMEOUT};
/// shotTimeout, userID
inline constexpr Message<std::int32_t, std::int64_t> TakeShot{Id::nS_TAKE_SHOT};
/// userID
inline constexpr Message<std::int64_t> TakeShotTimeout{Id::nS_TAKE_SHOT_TIMEOUT};
// Relays the client's record unchanged in shape, with no user id to say who aimed.
inline constexpr Message<AimActionRecord> AimAction{Id::nS_AIM_EVENT};
inline constexpr Message<ShotRecord> ShotTaken{Id::nS_SHOT_TAKEN};
inline constexpr Message<> ServerSimulatingOutcome{Id::nS_SERVER_IS_SIMULATING_OUTCOME};
/// winnerIDs, winningAmount, rake
inline constexpr Message<ByteCountedList<std::int64_t>, std::int32_t, std::int32_t> GameOver{Id::nS_GAME_OVER};
/// timeout
inline constexpr Message<std::int32_t> WannaPlayAgain{Id::nS_WANNA_PLAY_AGAIN};
inline constexpr Message<> ClosingGameslot{Id::nS_CLOSING_GAMESLOT};
/// userID, status
inline constexpr Message<std::int64_t, bool> PlayAgainStatus{Id::nS_SET_PLAY_AGAIN_STATUS};
/// outcomeFromRules, table
inline constexpr Message<std::int32_t, TableRecord> ServerSimulationOutcome{Id::nS_SERVER_SIMULATION_OUTCOME};
// Uses the same list of AimEvent as the client's message, so both directions share
// AimEvent::layout.
inline constexpr Message<ByteCountedList<AimEvent>> PackedAimEvents{Id::nS_PACKED_AIM_EVENT};
// Shares its body with XpAdded. The amount is time here and experience there, so the id decides
// how to read it.
inline constexpr Message<ByteCountedList<PlayerAmountRecord>> UpdateGameTimers{Id::nS_UPDATE_GAME_TIMERS};
/// userProfileID, name, platformID, externalID
inline constexpr Message<std::int64_t, std::string, std::int16_t, std::string> OpponentForfit{Id::nS_OPPONENT_FOREFIT};
/// cannedChatID, senderID
inline constexpr Message<std::int32_t, std::int64_t> CannedChat{Id::nS_CANNED_CHAT};
/// userID, skin
inline constexpr Message<std::int64_t, SkinRecord> PlayerSkin{Id::nS_PLAYER_SKIN};
inline constexpr Message<ByteCountedList<PlayerAmountRecord>> XpAdded{Id::nS_XP_ADDED};
/// userProfileID, state
inline constexpr Message<std::int64_t, std::int32_t> ApplicationPause{Id::nS_APPLICATION_PAUSE};
// The table alone, unlike ServerSimulationOutcome, which puts a result code in front of it.
inline constexpr Message<TableRecord> ResyncTableUpdate{Id::nS_RESYNCH_TABLE_UPDATE};
/// leaderboardName, canReplay, replayCost, replayFromStreak
inline constexpr Message<std::string, bool, std::int32_t, std::int32_t> LiveEventTournamentUpdate{
    Id::nS_LIVE_EVENT_TOURNAMENT_UPDATE};
// Adds the user and, when an int follows, the cue's level to what the client sends. Without that
// int, a fresh record keeps level 1.
inline constexpr Message<CueInUseRecord> SetCueInUse{Id::nS_SET_CUE_IN_USE};
inline constexpr Message<> Heartbeat{Id::nS_GAME_HEARTBEAT};
// An inactive booster sends just the flag. A fresh record then keeps factor 1 and cue id -1.
inline constexpr Message<BoosterStatusRecord> RoomBoosterStatus{Id::nS_ROOM_BOOSTER_STATUS};

} // namespace quorvel::match_reply
