/*
 * Receives what the game server reports and stores it for the match to read at its own pace. The
 * overridden callbacks either queue a message or ignore the call; the reader looks with
 * hasNextMessage or peekNextMessage and takes with getNextMessage. Both sides share m_cList, and
 * reading never waits: an empty list is answered with false, null or an empty optional.
 */
#pragma once

#include "game/match/inbox/GameServerMessages.h"
#include "game/network/match/GameCommunicatorCallback_i.h"

#include <deque>

namespace quorvel {

/// Keeps the game server's messages, oldest first, until the match is in a state to act on them.
class GameServerMessageQueue final : public GameCommunicatorCallback_i {
public:
    static GameServerMessageQueue& getGameServerMessageQueue();

    bool hasNextMessage() const { return !m_cList.empty(); }
    // Points into the list, so the pointer is good only until that message is taken, wiped or
    // flushed. Appending to the back of a deque leaves it valid.
    const GameServerMessage* peekNextMessage() const { return m_cList.empty() ? nullptr : &m_cList.front(); }
    // Removes the message it returns, so peek first if it may be too early to act on it.
    std::optional<GameServerMessage> getNextMessage();
    // Discards the messages after logging their names; none is acted on.
    void flushAllMessages();
    /// Drops what belongs to turns that a paused game has missed.
    void wipeServerMessagesUponApplicationPause();

    void gameJoined(const std::vector<Participant>& participants) override;
    void joinGameRejected(std::uint8_t reason) override;
    void participantUpdate(const Participant& participant) override;
    void getReady(int timeout) override;
    void roomBoosterStatus(bool boosterActive, float boostFactor, std::int64_t boostCueID) override;
    void rackTable(std::int64_t userID, int gameTimer, int breakTimeout,
                   const pool::logic::TableUpdate& table) override;
    void breakTimeout(std::int64_t breakingUserID) override;
    void takeShot(int shotTimeout, std::int64_t userID) override;
    void takeShotTimeout(std::int64_t userID) override;
    void shotTaken(const ShotRecord& shot) override;
    void updateGameTimer(std::int64_t userID, int remainingTime) override;
    void packedAimEvents(const std::optional<AimEvent>& first, const std::optional<AimEvent>& second,
                         const std::optional<AimEvent>& third) override;
    void serverSimulatingOutcome() override;
    void serverSimulationOutcome(int outcomeFromRules, const pool::logic::TableUpdate& table) override;
    void resyncTableUpdate(const pool::logic::TableUpdate& table) override;
    void gameOver(const std::vector<std::int64_t>& winnerIDs, int winningAmount, int rake) override;
    void opponentForfit(std::int64_t userProfileID, const std::string& name, std::int16_t platformID,
                        const std::string& externalID) override;
    void xpAdded(const std::vector<PlayerAmountRecord>& xpGained) override;
    void liveEventTournamentUpdate(const std::string& leaderboardName, bool canReplay, int replayCost,
                                   int replayFromStreak) override;
    void wannaPlayAgain(int timeout) override;
    void PlayAgainStatus(std::int64_t userID, bool status) override;
    void closingGameslot() override;
    void cannedChat(int cannedChatID, std::int64_t senderID) override;
    void setCueInUse(std::int64_t userID, std::int64_t cueID, int level) override;
    // Queued like the other messages, but a wipe that follows removes it too.
    void applicationPause(std::int64_t userProfileID, int state) override;
    void heartbeat() override;

    // A match shows only packed aim, and takes its skin from the cue in play.
    void updateCueAction(double, double, std::int64_t) override {}
    // Ignored without a log line or a queued message.
    void updateEnglishAction(double, double) override {}
    void updateBallDraggedAction(double, double) override {}
    void playerSkin(std::int64_t, const SkinRecord&) override {}

private:
    void append(GameServerMessage message);

    // The front is the oldest. A deque removes from the front without shifting the rest, and still
    // allows the access by index that flushAllMessages uses.
    std::deque<GameServerMessage> m_cList;
};

} // namespace quorvel
