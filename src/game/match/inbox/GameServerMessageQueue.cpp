/*
 * Turns each callback from the game server into a message record and holds it until the match asks
 * for it. The callbacks build a record from their arguments and hand it to append, which logs it
 * and puts it at the back of m_cList. getNextMessage takes from the front, so messages leave in
 * the order they came. Two calls drop messages without returning them: flushAllMessages empties
 * the list, and wipeServerMessagesUponApplicationPause removes seven kinds.
 */
#include "game/match/inbox/GameServerMessageQueue.h"

#include "base/Instances.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

using pool::logic::TableUpdate;

namespace {

// The fold tests the variant against the listed kinds and stops at the first match; an empty list
// of kinds gives false.
template <class... Kinds>
bool isAnyOf(const GameServerMessage& message) {
    return (std::holds_alternative<Kinds>(message) || ...);
}

} // namespace

std::string_view nameOf(const GameServerMessage& message) {
    // Every kind in the variant needs a name for this to compile. The view points at static text,
    // so it stays valid after the message is gone.
    return std::visit([](const auto& record) { return record.name; }, message);
}

GameServerMessageQueue& GameServerMessageQueue::getGameServerMessageQueue() {
    return instanceOf<GameServerMessageQueue>();
}

std::optional<GameServerMessage> GameServerMessageQueue::getNextMessage() {
    // Calling front() on an empty deque is undefined, so the empty case returns first.
    if (m_cList.empty())
        return std::nullopt;
    // The message has to be moved out before pop_front destroys the element.
    std::optional<GameServerMessage> message = std::move(m_cList.front());
    m_cList.pop_front();
    return message;
}

void GameServerMessageQueue::flushAllMessages() {
    QuorvelLogger::Log("GameServerMessageQueue contains {} queued messages", m_cList.size());
    for (std::size_t index = 0; index < m_cList.size(); ++index)
        QuorvelLogger::Log("Message[{}]: {}", index, nameOf(m_cList[index]));
    m_cList.clear();
}

void GameServerMessageQueue::wipeServerMessagesUponApplicationPause() {
    // Other kinds stay, in their order: with MSGTakeShot, MSGGameOver and MSGCannedChat queued,
    // only MSGGameOver remains.
    std::erase_if(m_cList, isAnyOf<MSGBreakTimeout, MSGTakeShot, MSGTakeShotTimeout, MSGPackedAimEvent, MSGShotTaken,
                                   MSGCannedChat, MSGApplicationPause>);
}

void GameServerMessageQueue::append(GameServerMessage message) {
    QuorvelLogger::Log("Queued {}", nameOf(message));
    // The parameter is this method's own object, so it can be moved into the list without touching
    // the caller's data.
    m_cList.push_back(std::move(message));
}

void GameServerMessageQueue::gameJoined(const std::vector<Participant>& participants) {
    // The record copies the participants, so the caller's vector need not outlive the call.
    append(MSGGameJoined{participants});
}

void GameServerMessageQueue::joinGameRejected(std::uint8_t reason) {
    append(MSGJoinGameRejected{reason});
}

void GameServerMessageQueue::participantUpdate(const Participant& participant) {
    append(MSGUpdatePlayerStatus{participant});
}

void GameServerMessageQueue::getReady(int timeout) {
    append(MSGGetReady{timeout});
}

void GameServerMessageQueue::roomBoosterStatus(bool boosterActive, float boostFactor, std::int64_t boostCueID) {
    append(MSGBoosterStatus{boosterActive, boostFactor, boostCueID});
}

void GameServerMessageQueue::rackTable(std::int64_t userID, int gameTimer, int breakTimeout, const TableUpdate& table) {
    // gameTimer and breakTimeout are both int, so swapping them here would compile and go
    // unnoticed.
    append(MSGRackTable{userID, gameTimer, breakTimeout, table});
}

void GameServerMessageQueue::breakTimeout(std::int64_t breakingUserID) {
    append(MSGBreakTimeout{breakingUserID});
}

void GameServerMessageQueue::takeShot(int shotTimeout, std::int64_t userID) {
    // Fields are filled by position, and this record has the timeout first. Swapped arguments
    // would not compile, since braces refuse to narrow a 64-bit ID to an int.
    append(MSGTakeShot{shotTimeout, userID});
}

void GameServerMessageQueue::takeShotTimeout(std::int64_t userID) {
    append(MSGTakeShotTimeout{userID});
}

void GameServerMessageQueue::shotTaken(const ShotRecord& shot) {
    append(MSGShotTaken{shot});
}

void GameServerMessageQueue::updateGameTimer(std::int64_t userID, int remainingTime) {
    append(MSGUpdateGameTimer{userID, remainingTime});
}

void GameServerMessageQueue::packedAimEvents(const std::optional<AimEvent>& first,
                                             const std::optional<AimEvent>& second,
                                             const std::optional<AimEvent>& third) {
    append(MSGPackedAimEvent{first, second, third});
}

void GameServerMessageQueue::serverSimulatingOutcome() {
    // The names cross over: this announcement travels as MSGServerSimulationOutcome, and the
    // result below as MSGServerIsSimulatingOutcome.
    append(MSGServerSimulationOutcome{});
}

void GameServerMessageQueue::serverSimulationOutcome(int outcomeFromRules, const TableUpdate& table) {
    append(MSGServerIsSimulatingOutcome{outcomeFromRules, table});
}

void GameServerMessageQueue::resyncTableUpdate(const TableUpdate& table) {
    append(MSGResynchTableUpdate{table});
}

void GameServerMessageQueue::gameOver(const std::vector<std::int64_t>& winnerIDs, int winningAmount, int rake) {
    append(MSGGameOver{winnerIDs, winningAmount, rake});
}

void GameServerMessageQueue::opponentForfit(std::int64_t userProfileID, const std::string& name,
                                            std::int16_t platformID, const std::string& externalID) {
    append(MSGOpponentForfeit{userProfileID, name, platformID, externalID});
}

void GameServerMessageQueue::xpAdded(const std::vector<PlayerAmountRecord>& xpGained) {
    append(MSGXPUpdate{xpGained});
}

void GameServerMessageQueue::liveEventTournamentUpdate(const std::string& leaderboardName, bool canReplay,
                                                       int replayCost, int replayFromStreak) {
    append(MSGLiveEventTournamentUpdate{leaderboardName, canReplay, replayCost, replayFromStreak});
}

void GameServerMessageQueue::wannaPlayAgain(int timeout) {
    append(MSGWannaPlayAgain{timeout});
}

void GameServerMessageQueue::PlayAgainStatus(std::int64_t userID, bool status) {
    append(MSGPlayAgainStatus{userID, status});
}

void GameServerMessageQueue::closingGameslot() {
    append(MSGClosingGameSlot{});
}

void GameServerMessageQueue::cannedChat(int cannedChatID, std::int64_t senderID) {
    append(MSGCannedChat{cannedChatID, senderID});
}

void GameServerMessageQueue::setCueInUse(std::int64_t userID, std::int64_t cueID, int level) {
    append(MSGSetCueInUse{userID, cueID, level});
}

void GameServerMessageQueue::applicationPause(std::int64_t userProfileID, int state) {
    append(MSGApplicationPause{userProfileID, state});
}

void GameServerMessageQueue::heartbeat() {
    append(MSGHearbeat{});
}

} // namespace quorvel
