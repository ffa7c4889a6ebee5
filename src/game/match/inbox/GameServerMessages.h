// What the game server can tell a match, as it waits in the inbox. Times are in milliseconds.
#pragma once

#include "protocol/match/AimEvent.h"
#include "protocol/match/MatchRecords.h"
#include "protocol/match/Participant.h"

#include <optional>
#include <string_view>
#include <variant>

namespace quorvel {

struct MSGGameJoined {
    // nameOf reads this from whichever kind the variant holds, so a struct added to
    // GameServerMessage has to declare it too. Being static, it takes no room in a message.
    static constexpr std::string_view name = "MSGGameJoined";
    std::vector<Participant> m_acparticipants;
};

struct MSGJoinGameRejected {
    static constexpr std::string_view name = "MSGJoinGameRejected";
    // Kept as the byte that came in; its value is not checked on the way into the queue.
    std::uint8_t m_nReason;
};

struct MSGUpdatePlayerStatus {
    static constexpr std::string_view name = "MSGUpdatePlayerStatus";
    Participant m_cParticipant;
};

struct MSGGetReady {
    static constexpr std::string_view name = "MSGGetReady";
    int m_nTimeout;
};

struct MSGRackTable {
    static constexpr std::string_view name = "MSGRackTable";
    /// The player who breaks.
    std::int64_t m_nUserID;
    // The record is filled by position: rackTable passes the game timer first, then the break
    // timeout.
    int m_nGameTimer;
    int m_nBreakTimeout;
    pool::logic::TableUpdate m_cTableUpdate;
};

struct MSGBreakTimeout {
    static constexpr std::string_view name = "MSGBreakTimeout";
    // The breaking player, as breakTimeout passes it.
    std::int64_t m_nUserID;
};

struct MSGTakeShot {
    static constexpr std::string_view name = "MSGTakeShot";
    // Comes before the user ID, unlike the timers in MSGRackTable; the braces in takeShot follow
    // this order.
    int m_nShotTimeout;
    std::int64_t m_nUserID;
};

struct MSGTakeShotTimeout {
    static constexpr std::string_view name = "MSGTakeShotTimeout";
    std::int64_t m_nUserID;
};

struct MSGShotTaken {
    static constexpr std::string_view name = "MSGShotTaken";
    // The isPlayable overload for ShotRecord tells whether its position, angle, english and power
    // are within range.
    ShotRecord shot;
};

/// The server announces that it simulates the shot itself.
struct MSGServerSimulationOutcome {
    // Queued by serverSimulatingOutcome. There are no fields, so the kind itself is the whole
    // message.
    static constexpr std::string_view name = "MSGServerSimulationOutcome";
};

/// The result of the server's own simulation.
struct MSGServerIsSimulatingOutcome {
    // Queued by serverSimulationOutcome, whose name resembles the other record's, so tell the two
    // apart by their fields.
    static constexpr std::string_view name = "MSGServerIsSimulatingOutcome";
    int m_nOutcomeFromRules;
    pool::logic::TableUpdate m_cTableUpdate;
};

struct MSGResynchTableUpdate {
    static constexpr std::string_view name = "MSGResynchTableUpdate";
    pool::logic::TableUpdate m_cTableUpdate;
};

struct MSGGameOver {
    static constexpr std::string_view name = "MSGGameOver";
    // A list, so it can hold one winner, several or none.
    std::vector<std::int64_t> m_anWinnerIDs;
    int m_nWinnerAmount;
    int m_nRake;
};

struct MSGWannaPlayAgain {
    static constexpr std::string_view name = "MSGWannaPlayAgain";
    // Wider than the int that wannaPlayAgain receives, so the value always fits.
    std::int64_t m_nTimeout;
};

struct MSGPlayAgainStatus {
    static constexpr std::string_view name = "MSGPlayAgainStatus";
    std::int64_t m_nUserID;
    bool m_bWantToPlayAgain;
};

struct MSGClosingGameSlot {
    static constexpr std::string_view name = "MSGClosingGameSlot";
};

struct MSGPackedAimEvent {
    static constexpr std::string_view name = "MSGPackedAimEvent";
    // Each of the three may be empty and has to be tested before it is read; isPlayable accepts a
    // pack with empty slots.
    std::optional<AimEvent> m_cAimEvent1;
    std::optional<AimEvent> m_cAimEvent2;
    std::optional<AimEvent> m_cAimEvent3;
};

struct MSGUpdateGameTimer {
    static constexpr std::string_view name = "MSGUpdateGameTimer";
    std::int64_t m_nUserID;
    int m_nRemainingTime;
};

struct MSGOpponentForfeit {
    static constexpr std::string_view name = "MSGOpponentForfeit";
    std::int64_t m_nUserProfileID;
    // An owned copy, like the external ID, so it outlives the references given to the callback.
    std::string m_cName;
    std::int16_t m_nPlatformID;
    std::string m_cExternalID;
};

struct MSGCannedChat {
    static constexpr std::string_view name = "MSGCannedChat";
    // Only the ID of the chat line is carried, not its text.
    int m_nCannedChatID;
    std::int64_t m_nSenderID;
};

struct MSGXPUpdate {
    static constexpr std::string_view name = "MSGXPUpdate";
    std::vector<PlayerAmountRecord> xpGained;
};

struct MSGApplicationPause {
    // Messages of this kind are among those that wipeServerMessagesUponApplicationPause drops.
    static constexpr std::string_view name = "MSGApplicationPause";
    std::int64_t m_nUserID;
    int m_nState;
};

struct MSGLiveEventTournamentUpdate {
    static constexpr std::string_view name = "MSGLiveEventTournamentUpdate";
    // Filled from the leaderboardName argument of liveEventTournamentUpdate.
    std::string m_cLadderName;
    bool m_bCanReplay;
    // Cost and streak are both int, so only their order in the braces keeps them apart.
    int m_nReplayCost;
    int m_nReplayFromStreak;
};

struct MSGSetCueInUse {
    static constexpr std::string_view name = "MSGSetCueInUse";
    std::int64_t m_nUserID;
    std::int64_t m_nCueID;
    int m_nCueLevel;
};

struct MSGHearbeat {
    // Stays queued through a pause wipe, and has to be taken before the messages behind it can be
    // reached.
    static constexpr std::string_view name = "MSGHearbeat";
};

struct MSGBoosterStatus {
    static constexpr std::string_view name = "MSGBoosterStatus";
    bool m_bBoosterActive;
    float m_vBoostFactor;
    // Filled from the boostCueID argument of roomBoosterStatus.
    std::int64_t m_nCueID;
};

using GameServerMessage =
    std::variant<MSGGameJoined, MSGJoinGameRejected, MSGUpdatePlayerStatus, MSGGetReady, MSGRackTable, MSGBreakTimeout,
                 MSGTakeShot, MSGTakeShotTimeout, MSGShotTaken, MSGServerSimulationOutcome,
                 MSGServerIsSimulatingOutcome, MSGResynchTableUpdate, MSGGameOver, MSGWannaPlayAgain,
                 MSGPlayAgainStatus, MSGClosingGameSlot, MSGPackedAimEvent, MSGUpdateGameTimer, MSGOpponentForfeit,
                 MSGCannedChat, MSGXPUpdate, MSGApplicationPause, MSGLiveEventTournamentUpdate, MSGSetCueInUse,
                 MSGHearbeat, MSGBoosterStatus>;

// The view refers to static text and does not depend on the lifetime of the message.
std::string_view nameOf(const GameServerMessage& message);

} // namespace quorvel
