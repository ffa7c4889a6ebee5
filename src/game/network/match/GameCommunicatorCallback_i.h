// Receives the game server's messages once they are decoded. Times are in milliseconds.
#pragma once

#include "base/Tracked.h"
#include "protocol/match/AimEvent.h"
#include "protocol/match/MatchRecords.h"
#include "protocol/match/Participant.h"

#include <optional>

namespace quorvel {

// `GameCommunicator` calls these methods from within `handleMessage`, so a slow implementation
// holds up the handling of that message. All of them are pure virtual, and an implementer has to
// define each one. The events given to `packedAimEvents` are references into a local pack, so copy
// whatever is needed after the call returns.
class GameCommunicatorCallback_i : public Tracked {
public:
    virtual ~GameCommunicatorCallback_i() = default;

    virtual void gameJoined(const std::vector<Participant>& participants) = 0;
    virtual void joinGameRejected(std::uint8_t reason) = 0;
    virtual void participantUpdate(const Participant& participant) = 0;
    // Unlike the id-based calls around it, this one names no user.
    virtual void getReady(int timeout) = 0;
    virtual void roomBoosterStatus(bool boosterActive, float boostFactor, std::int64_t boostCueID) = 0;

    virtual void rackTable(std::int64_t userID, int gameTimer, int breakTimeout,
                           const pool::logic::TableUpdate& table) = 0;
    virtual void breakTimeout(std::int64_t breakingUserID) = 0;
    virtual void takeShot(int shotTimeout, std::int64_t userID) = 0;
    virtual void takeShotTimeout(std::int64_t userID) = 0;
    virtual void shotTaken(const ShotRecord& shot) = 0;
    // Called once for each timer in a message, so one message can cause several calls. A call may
    // come before a later timer in the same message turns out to be unreadable.
    virtual void updateGameTimer(std::int64_t userID, int remainingTime) = 0;

    // Carries a single current value, whereas `packedAimEvents` delivers moves with a start and a
    // stop.
    virtual void updateCueAction(double angle, double power, std::int64_t cueID) = 0;
    virtual void updateEnglishAction(double englishX, double englishY) = 0;
    virtual void updateBallDraggedAction(double x, double y) = 0;
    /// In the order of the message; each event names its own kind.
    virtual void packedAimEvents(const std::optional<AimEvent>& first, const std::optional<AimEvent>& second,
                                 const std::optional<AimEvent>& third) = 0;

    virtual void serverSimulatingOutcome() = 0;
    virtual void serverSimulationOutcome(int outcomeFromRules, const pool::logic::TableUpdate& table) = 0;
    // Delivers a table without a rules outcome, unlike `serverSimulationOutcome`.
    virtual void resyncTableUpdate(const pool::logic::TableUpdate& table) = 0;

    // The winners come as a list, so do not assume that there is exactly one.
    virtual void gameOver(const std::vector<std::int64_t>& winnerIDs, int winningAmount, int rake) = 0;
    virtual void opponentForfit(std::int64_t userProfileID, const std::string& name, std::int16_t platformID,
                                const std::string& externalID) = 0;
    virtual void xpAdded(const std::vector<PlayerAmountRecord>& xpGained) = 0;
    virtual void liveEventTournamentUpdate(const std::string& leaderboardName, bool canReplay, int replayCost,
                                           int replayFromStreak) = 0;
    virtual void wannaPlayAgain(int timeout) = 0;
    // Begins with a capital letter, unlike its neighbours. Overriders and the entry in `route`
    // must spell it the same way.
    virtual void PlayAgainStatus(std::int64_t userID, bool status) = 0;
    virtual void closingGameslot() = 0;

    virtual void cannedChat(int cannedChatID, std::int64_t senderID) = 0;
    virtual void playerSkin(std::int64_t userID, const SkinRecord& skin) = 0;
    virtual void setCueInUse(std::int64_t userID, std::int64_t cueID, int level) = 0;
    virtual void applicationPause(std::int64_t userProfileID, int state) = 0;
    virtual void heartbeat() = 0;
};

} // namespace quorvel
