/*
 * Turns each call from the game into one request object and passes it to sendMessage. Nearly every
 * method just forwards its arguments in the order the request expects; sendLogin alone adds values
 * of its own. No argument is checked here for range, emptiness or order, so callers must pass
 * values that already make sense. Every method returns void, so a return says nothing about the
 * outcome: results such as a refusal or a balance are reported through the events in LoungeEvents.
 * None of these methods records what was asked, so matching a result to its request is up to the
 * caller.
 */
#include "game/network/lounge/LoungeRequests.h"

#include "base/Log.h"
#include "protocol/lounge/Requests.h"

namespace quorvel {

// The caller supplies the device and client details, while the protocol version and the user ID
// are filled in here. The ID is read from getUserID() at the moment of the call, so it has to be
// in place before the login is sent.
void LoungeRequests::sendLogin(std::int16_t resolutionX, std::int16_t resolutionY, std::uint8_t deviceID,
                               const std::string& userAgent, const std::optional<std::string>& clientIP,
                               std::int32_t clientVersion, std::int32_t mapLocationID) {
    // A missing address is only logged; the login still goes out with the fallback below.
    if (!clientIP)
        Log::info("ClientIP is null...");
    sendMessage(request::Login(LoungeProtocol_i::nPROTOCOL_VERSION, getUserID(), resolutionX, resolutionY, deviceID,
                               userAgent, clientIP.value_or("127.0.0.1"), clientVersion, mapLocationID));
}

// The bytes are passed on as they are; the EchoReceived event likewise hands over plain bytes, so
// a caller can compare the two.
void LoungeRequests::echoMessage(const Bytes& message) {
    sendMessage(request::EchoMessage(message));
}

// Used to answer the lounge's heartbeat: LoungeReceivers hands this class to the message decoder
// for that purpose.
void LoungeRequests::sendHeartbeat() {
    sendMessage(request::Heartbeat());
}

void LoungeRequests::sendExit() {
    sendMessage(request::Exit());
}

// The betting options go out as one list, and an empty list is sent like any other rather than
// being stopped here.
void LoungeRequests::sendRequestQuickPlay(std::int64_t roomID, const std::vector<std::int32_t>& bettingOptions,
                                          std::int64_t equippedCueID) {
    sendMessage(request::RequestQuickPlay(roomID, bettingOptions, equippedCueID));
}

// Names only the room, not the bets or the cue. CancelQuickPlayResult carries just a success flag,
// so a caller that needs the room later must remember it.
void LoungeRequests::sendCancelQuickPlay(std::int64_t roomID) {
    sendMessage(request::CancelQuickPlay(roomID));
}

// Wraps a match message in a lounge message. The inner bytes are not looked at; the server ID and
// the matching key travel beside them.
void LoungeRequests::sendMessageToGameServer(std::int64_t gameServerID, const std::string& matchingKey,
                                             const Bytes& gameMessage) {
    sendMessage(request::MessageToGameServer(gameServerID, matchingKey, gameMessage));
}

// Both bounds are sent as given, so the caller must put the lower one first.
void LoungeRequests::sendRequestRandomUsers(std::int32_t xpRangeStart, std::int32_t xpRangeEnd, std::int32_t numUsers) {
    sendMessage(request::RequestRandomUsers(xpRangeStart, xpRangeEnd, numUsers));
}

void LoungeRequests::sendRequestAddFriend(std::int64_t friendInternalID) {
    sendMessage(request::RequestAddFriend(friendInternalID));
}

void LoungeRequests::sendUserStatus(std::uint8_t status) {
    sendMessage(request::UserStatus(status));
}

void LoungeRequests::sendInitiateChallenge(std::int64_t userProfileID, std::int32_t head2HeadConfigID,
                                           std::int32_t tableID) {
    sendMessage(request::InitiateChallenge(userProfileID, head2HeadConfigID, tableID));
}

void LoungeRequests::sendRequestRemoveFriend(std::int64_t friendInternalID) {
    sendMessage(request::RequestRemoveFriend(friendInternalID));
}

// Unlike declining and accepting, this message carries no user ID, so the caller cannot pick out
// one challenge among several.
void LoungeRequests::sendAbortChallenge() {
    sendMessage(request::AbortChallenge());
}

void LoungeRequests::sendDeclineChallenge(std::int64_t challengedUserID) {
    sendMessage(request::DeclineChallenge(challengedUserID));
}

void LoungeRequests::sendAcceptChallenge(std::int64_t challengedUserID) {
    sendMessage(request::AcceptChallenge(challengedUserID));
}

// Yes and no share this one message: passing false still sends a reply rather than staying silent.
void LoungeRequests::sendConfirmChallenge(bool confirmation) {
    sendMessage(request::ConfirmChallenge(confirmation));
}

void LoungeRequests::sendAddExternalFriends(std::int16_t platformID, const std::vector<std::string>& externalIDs) {
    sendMessage(request::AddExternalFriends(platformID, externalIDs));
}

// costFactor and amountFactor are neighbouring floats, so swapping them compiles without
// complaint; keep the order when editing a call.
void LoungeRequests::sendRequestBuyItem(std::int64_t itemID, std::int32_t value, std::int16_t currency,
                                        float costFactor, float amountFactor, bool restorePurchase) {
    sendMessage(request::RequestBuyItem(itemID, value, currency, costFactor, amountFactor, restorePurchase));
}

void LoungeRequests::sendRequestUserProfile(std::int64_t userProfileID) {
    sendMessage(request::RequestUserProfile(userProfileID));
}

void LoungeRequests::sendConnectPlatform(const std::string& externalID, std::int16_t platformID,
                                         const std::string& displayName) {
    sendMessage(request::ConnectPlatform(externalID, platformID, displayName));
}

void LoungeRequests::sendUpdateExtendedTracking(const std::string& columnName, std::int32_t columnDelta) {
    sendMessage(request::UpdateExtendedTracking(columnName, columnDelta));
}

// The type is a single byte, so 256 would arrive as 0. It is not the 64-bit leaderboardID that the
// two methods below take.
void LoungeRequests::sendGetLeaderboard(std::uint8_t leaderboardType) {
    sendMessage(request::GetLeaderboard(leaderboardType));
}

void LoungeRequests::sendSubmitScoreToLeaderboard(std::int64_t leaderboardID, std::int32_t score) {
    sendMessage(request::SubmitScoreToLeaderboard(leaderboardID, score));
}

void LoungeRequests::sendRequestQuestPlay(std::int64_t leaderboardID) {
    sendMessage(request::RequestQuestPlay(leaderboardID));
}

void LoungeRequests::sendRequestLeaderboardReward() {
    sendMessage(request::RequestLeaderboardReward());
}

// Both counters are 16-bit, so they hold at most 32767. The message names the bot and the cue but
// not the room or the wager given to requestBotGameStart.
void LoungeRequests::sendBotGameCompleted(bool playerWon, std::int64_t botUserID, std::int16_t ballsPocketed,
                                          std::int16_t potStreak, std::int64_t cueID) {
    sendMessage(request::BotGameCompleted(playerWon, botUserID, ballsPocketed, potStreak, cueID));
}

// In contrast to sendLogin, the protocol version and the user ID come from the caller here, not
// from nPROTOCOL_VERSION and getUserID().
void LoungeRequests::sendConnectAccountLogin(std::int32_t protocolVersion, std::int64_t userProfileID,
                                             const std::string& externalID, std::int16_t platformID,
                                             const std::string& displayName) {
    sendMessage(request::ConnectAccountLogin(protocolVersion, userProfileID, externalID, platformID, displayName));
}

// Sends a map location on its own; sendLogin also carries one, so a change after login needs no
// second login.
void LoungeRequests::sendSetMapLocation(std::int32_t mapLocationID) {
    sendMessage(request::SetMapLocation(mapLocationID));
}

void LoungeRequests::sendClaimSpin(std::int32_t factor) {
    sendMessage(request::ClaimSpin(factor));
}

void LoungeRequests::sendHeartbeatTimeoutLevel(std::uint8_t heartbeatTimeoutLevel) {
    sendMessage(request::HeartbeatTimeoutLevel(heartbeatTimeoutLevel));
}

void LoungeRequests::sendRequestOtherUsersWallet(std::int64_t userProfileID) {
    sendMessage(request::RequestOtherUsersWallet(userProfileID));
}

// The currency comes first and the amount second, the reverse of the UpdateWallet event. Both are
// integers, so a swap compiles, and an amount of 70000 squeezed into the 16-bit currency would
// become 4464. The checksum is neither computed nor compared here; the caller must supply it.
void LoungeRequests::sendRequestAwardCurrency(std::int16_t currencyID, std::int32_t amount, std::int32_t checkSum) {
    sendMessage(request::RequestAwardCurrency(currencyID, amount, checkSum));
}

void LoungeRequests::sendRequestPeekUserStatus(std::int64_t userProfileID) {
    sendMessage(request::RequestPeekUserStatus(userProfileID));
}

void LoungeRequests::sendRequestGetCityMapUsers(std::int32_t usersToGet, std::int32_t minXP) {
    sendMessage(request::RequestGetCityMapUsers(usersToGet, minXP));
}

void LoungeRequests::sendRequestCheat(std::int32_t key, std::int32_t amount) {
    sendMessage(request::RequestCheat(key, amount));
}

void LoungeRequests::sendInstallationViaInvitation(std::int64_t inviterID) {
    sendMessage(request::InstallationViaInvitation(inviterID));
}

// No list of tracked users is kept here, so the caller must remember whom it tracks and pair each
// call with sendRequestUntackUserStatus for the same ID.
void LoungeRequests::sendRequestTrackUserStatus(std::int64_t userProfileID) {
    sendMessage(request::RequestTrackUserStatus(userProfileID));
}

void LoungeRequests::sendRequestUntackUserStatus(std::int64_t userProfileID) {
    sendMessage(request::RequestUntackUserStatus(userProfileID));
}

void LoungeRequests::requestGetLuckyShotRewardSet(std::int32_t rings) {
    sendMessage(request::RequestGetLuckyShotRewardSet(rings));
}

void LoungeRequests::requestGetLuckyShotLevelData() {
    sendMessage(request::RequestGetLuckyShotLevelData());
}

void LoungeRequests::requestServerTimestamp() {
    sendMessage(request::RequestServerTimestamp());
}

void LoungeRequests::sendAnalytics(const std::string& clientVersion, const std::string& action,
                                   const std::string& optional) {
    sendMessage(request::Analytics(clientVersion, action, optional));
}

void LoungeRequests::sendRequestFreeNineBallSinglePlay() {
    sendMessage(request::RequestFreeNineBallSinglePlay());
}

void LoungeRequests::sendPeekEquippedCue(std::int64_t userProfileID) {
    sendMessage(request::PeekEquippedCue(userProfileID));
}

// The counterpart of sendPeekEquippedCue, for answering a RequestPeekEquippedCue event. The first
// ID is the user who asked, the second is the cue; both are 64-bit, so a swap would go unnoticed
// by the compiler.
void LoungeRequests::sendEquippedCue(std::int64_t requestingUserProfileID, std::int64_t equippedCueID) {
    sendMessage(request::EquippedCue(requestingUserProfileID, equippedCueID));
}

void LoungeRequests::sendGetLadder(const std::string& ladderName, std::int32_t startPos, std::int32_t stopPos) {
    sendMessage(request::GetLadder(ladderName, startPos, stopPos));
}

void LoungeRequests::sendAddLadderScore(const std::string& ladderName, std::int32_t score) {
    sendMessage(request::AddLadderScore(ladderName, score));
}

void LoungeRequests::sendGetLadderScoreAndRank(const std::string& ladderName, std::int64_t userProfileID) {
    sendMessage(request::GetLadderScoreAndRank(ladderName, userProfileID));
}

// The LiveEventLeaderboardBotResultReply event reports whether a replay is possible, its cost and
// a streak to replay from; the last two arguments here are the request's side of that choice.
void LoungeRequests::sendRequestStartLiveEventLeaderboardVsBot(const std::string& ladderName, bool replayingLastLoss,
                                                               std::int32_t replayingFromStreak) {
    sendMessage(request::RequestStartLiveEventLeaderboardVsBot(ladderName, replayingLastLoss, replayingFromStreak));
}

void LoungeRequests::sendLiveEventLeaderboardBotResult(bool humanWon, const std::string& ladderName) {
    sendMessage(request::LiveEventLeaderboardBotResult(humanWon, ladderName));
}

void LoungeRequests::sendGetPotSize(const std::string& ladderName) {
    sendMessage(request::GetPotSize(ladderName));
}

// The resulting event carries only a success flag and no ladder name, so two claims in flight at
// once cannot be told apart by their results.
void LoungeRequests::claimLiveEventTournamentInboxWinnings(const std::string& ladderName) {
    sendMessage(request::ClaimLiveEventTournamentInboxWinnings(ladderName));
}

void LoungeRequests::setFirebaseRegistrationToken(const std::string& token, bool resubscribe) {
    sendMessage(request::SetFirebaseRegistrationToken(token, resubscribe));
}

void LoungeRequests::requestOpenCueCase(std::int64_t cueCaseID) {
    sendMessage(request::RequestOpenCueCase(cueCaseID));
}

// The first cue is the one to level up and the second the one given up for it. Both are plain
// 64-bit IDs, so the compiler will not catch a swap.
void LoungeRequests::requestLevelUp(std::int64_t cueID, std::int64_t sacrifieCueID) {
    sendMessage(request::RequestLevelUp(cueID, sacrifieCueID));
}

void LoungeRequests::peekCueCaseContents(std::int64_t cueCaseID) {
    sendMessage(request::PeekCueCaseContents(cueCaseID));
}

void LoungeRequests::claimFreeCueCase() {
    sendMessage(request::ClaimFreeCueCase());
}

// Returning from this call does not mean that the game may start: BotGameStartOK brings the
// winnings, rake and bot level, while BotGameStartDenied brings a reason.
void LoungeRequests::requestBotGameStart(std::int64_t roomID, std::int32_t wager) {
    sendMessage(request::RequestBotGameStart(roomID, wager));
}

void LoungeRequests::requestUnlockNextRoomCueCase(std::int64_t roomID) {
    sendMessage(request::RequestUnlockNextRoomCueCase(roomID));
}

// The three strings share a type, so only their order tells store key, transaction ID and payload
// apart.
void LoungeRequests::buyShopOffer(std::int64_t shopOfferID, const std::string& storeKey,
                                  const std::string& transactionID, const std::string& payload) {
    sendMessage(request::BuyShopOffer(shopOfferID, storeKey, transactionID, payload));
}

void LoungeRequests::peekShopOffer(std::int64_t shopOfferID) {
    sendMessage(request::PeekShopOffer(shopOfferID));
}

void LoungeRequests::setCompletedFTUE() {
    sendMessage(request::SetCompletedFTUE());
}

void LoungeRequests::getChallengerLeaderboard(std::int64_t divisionID, std::int32_t entries) {
    sendMessage(request::GetChallengerLeaderboard(divisionID, entries));
}

// Three 32-bit numbers follow the division: (7, 3, 2, 50) means division 7, cycle 3, bracket
// counter 2 and 50 entries. getChallengerLeaderboard takes its entry count right after the
// division, so arguments cannot be copied across by position.
void LoungeRequests::getMasterLeaderboard(std::int64_t divisionID, std::int32_t cycle, std::int32_t bracketCounter,
                                          std::int32_t entries) {
    sendMessage(request::GetMasterLeaderboard(divisionID, cycle, bracketCounter, entries));
}

void LoungeRequests::getTopLeaderboard(std::int32_t cycle, std::int32_t entries) {
    sendMessage(request::GetTopLeaderboard(cycle, entries));
}

void LoungeRequests::setAvatar(std::int64_t avatarID) {
    sendMessage(request::SetAvatar(avatarID));
}

// The gem cost is the caller's own figure and is sent as given, not worked out from goldAmount
// here. Both QuickBuyGoldSuccess and QuickBuyGoldFailed report a gold amount and a gem cost, which
// lets the caller match them to the purchase.
void LoungeRequests::buyQuickGold(std::int32_t goldAmount, std::int32_t clientCalculatedGemCost) {
    sendMessage(request::BuyQuickGold(goldAmount, clientCalculatedGemCost));
}

void LoungeRequests::claimDailyReward() {
    sendMessage(request::ClaimDailyReward());
}

void LoungeRequests::setFTUEGameCompleted() {
    sendMessage(request::SetFTUEGameCompleted());
}

void LoungeRequests::changeDisplayName(const std::string& displayName) {
    sendMessage(request::ChangeDisplayName(displayName));
}

// Despite the question in the name, nothing is returned. The answer comes as
// DisplayNameAlreadyTaken, whose flag has the opposite sense: true means that the name is not
// available.
void LoungeRequests::isDisplayNameAvailable(const std::string& displayName) {
    sendMessage(request::IsDisplayNameAvailable(displayName));
}

void LoungeRequests::setDiscordData(std::int64_t discordTournamentID, std::int64_t discordUserID,
                                    const std::string& discordUserName, const std::string& discordTournamentToken) {
    sendMessage(request::SetDiscordData(discordTournamentID, discordUserID, discordUserName, discordTournamentToken));
}

void LoungeRequests::validateDiscordTournament(const std::string& discordTournamentToken) {
    sendMessage(request::ValidateDiscordTournament(discordTournamentToken));
}

// The score is 64-bit here, whereas sendAddLadderScore and sendSubmitScoreToLeaderboard take 32
// bits, so a large arcade score cannot be passed to those unchanged.
void LoungeRequests::registerArcadeScore(std::int64_t score) {
    sendMessage(request::RegisterArcadeScore(score));
}

void LoungeRequests::getArcadeHighScore() {
    sendMessage(request::GetArcadeHighScore());
}

void LoungeRequests::cheatWonGame(std::int64_t roomID) {
    sendMessage(request::CheatWonGame(roomID));
}

void LoungeRequests::cheatAwardCueCase(std::int64_t cueCaseID) {
    sendMessage(request::CheatAwardCueCase(cueCaseID));
}

void LoungeRequests::cheatAwardGold(std::int32_t amount) {
    sendMessage(request::CheatAwardGold(amount));
}

void LoungeRequests::cheatAwardGems(std::int32_t amount) {
    sendMessage(request::CheatAwardGems(amount));
}

void LoungeRequests::cheatAwardCueCards(std::int64_t cueID, std::int32_t amount) {
    // Logged before the request is handed over, so this line shows an attempt, not a delivery.
    Log::info("Sending cheat");
    sendMessage(request::CheatAwardCueCards(cueID, amount));
}

// The parameter name marks the ID as inclusive: 41 asks for 41 itself as well, so a caller that
// already holds 41 passes 42.
void LoungeRequests::sendResync(std::int32_t fromAndIncludingID) {
    sendMessage(request::Resync(fromAndIncludingID));
}

void LoungeRequests::sendRequestCashBonus() {
    sendMessage(request::RequestCashBonus());
}

} // namespace quorvel
