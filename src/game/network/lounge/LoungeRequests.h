// Everything that the game can ask of the lounge; the answers arrive later as events of `MessagePropegator2`.
#pragma once

#include "protocol/encoding/Bytes.h"

#include <optional>
#include <string>

namespace quorvel {

// Each request returns void, so a caller learns nothing from the call itself about whether it went
// out or succeeded. The class is abstract: a concrete client must supply `sendMessage`, which
// takes the encoded bytes, and `getUserID`, which gives the profile id of the connection. Three
// requests are virtual as well (heartbeat, exit and platform connection), so a client can replace
// or extend them. The others are fixed here.
class LoungeRequests {
public:
    // Virtual, so that deleting a client through a `LoungeRequests` pointer also runs the
    // destructor of the derived class.
    virtual ~LoungeRequests() = default;

    // An absent `clientIP` is `std::nullopt`, which is distinct from an empty string. The
    // resolutions are 16 bits wide and signed, so 32767 is the largest value that fits.
    void sendLogin(std::int16_t resolutionX, std::int16_t resolutionY, std::uint8_t deviceID,
                   const std::string& userAgent, const std::optional<std::string>& clientIP, std::int32_t clientVersion,
                   std::int32_t mapLocationID);
    void echoMessage(const Bytes& message);
    // Virtual, unlike most requests. Redeclaring a non-virtual one in a derived class would only
    // hide it, and calls through this type would still run the version here.
    virtual void sendHeartbeat();
    virtual void sendExit();
    // One call can offer several betting options for a single room, together with one cue.
    void sendRequestQuickPlay(std::int64_t roomID, const std::vector<std::int32_t>& bettingOptions,
                              std::int64_t equippedCueID);
    // Identifies the search by its room alone, so pass the same `roomID` that was given to
    // `sendRequestQuickPlay`.
    void sendCancelQuickPlay(std::int64_t roomID);
    // `gameMessage` is a match message that is already encoded. Server id and matching key travel
    // beside it and say where it belongs.
    void sendMessageToGameServer(std::int64_t gameServerID, const std::string& matchingKey, const Bytes& gameMessage);
    // All three arguments have the same type, so the compiler accepts them in a wrong order. The
    // range comes first, then the number of users.
    void sendRequestRandomUsers(std::int32_t xpRangeStart, std::int32_t xpRangeEnd, std::int32_t numUsers);
    void sendRequestAddFriend(std::int64_t friendInternalID);
    void sendUserStatus(std::uint8_t status);
    void sendInitiateChallenge(std::int64_t userProfileID, std::int32_t head2HeadConfigID, std::int32_t tableID);
    void sendRequestRemoveFriend(std::int64_t friendInternalID);
    // Takes no user id, unlike decline and accept, so the call cannot say which challenge it
    // means.
    void sendAbortChallenge();
    void sendDeclineChallenge(std::int64_t challengedUserID);
    void sendAcceptChallenge(std::int64_t challengedUserID);
    void sendConfirmChallenge(bool confirmation);
    // The one `platformID` applies to the whole list, so ids from two platforms need two calls.
    void sendAddExternalFriends(std::int16_t platformID, const std::vector<std::string>& externalIDs);
    // `costFactor` and `amountFactor` are adjacent floats, and swapping them compiles without
    // complaint.
    void sendRequestBuyItem(std::int64_t itemID, std::int32_t value, std::int16_t currency, float costFactor,
                            float amountFactor, bool restorePurchase);
    void sendRequestUserProfile(std::int64_t userProfileID);
    virtual void sendConnectPlatform(const std::string& externalID, std::int16_t platformID,
                                     const std::string& displayName);
    // Takes a signed change rather than a new total: to go from 5 to 7, pass 2.
    void sendUpdateExtendedTracking(const std::string& columnName, std::int32_t columnDelta);
    void sendGetLeaderboard(std::uint8_t leaderboardType);
    void sendSubmitScoreToLeaderboard(std::int64_t leaderboardID, std::int32_t score);
    void sendRequestQuestPlay(std::int64_t leaderboardID);
    void sendRequestLeaderboardReward();
    void sendBotGameCompleted(bool playerWon, std::int64_t botUserID, std::int16_t ballsPocketed,
                              std::int16_t potStreak, std::int64_t cueID);
    // Takes the same three platform arguments as `sendConnectPlatform`, in the same order, after
    // the protocol version and the profile id.
    void sendConnectAccountLogin(std::int32_t protocolVersion, std::int64_t userProfileID,
                                 const std::string& externalID, std::int16_t platformID,
                                 const std::string& displayName);
    void sendSetMapLocation(std::int32_t mapLocationID);
    void sendClaimSpin(std::int32_t factor);
    void sendHeartbeatTimeoutLevel(std::uint8_t heartbeatTimeoutLevel);
    void sendRequestOtherUsersWallet(std::int64_t userProfileID);
    // The caller has to supply `checkSum`; the signature leaves no default for it.
    void sendRequestAwardCurrency(std::int16_t currencyID, std::int32_t amount, std::int32_t checkSum);
    void sendRequestPeekUserStatus(std::int64_t userProfileID);
    void sendRequestGetCityMapUsers(std::int32_t usersToGet, std::int32_t minXP);
    void sendRequestCheat(std::int32_t key, std::int32_t amount);
    void sendInstallationViaInvitation(std::int64_t inviterID);
    void sendRequestTrackUserStatus(std::int64_t userProfileID);
    void sendRequestUntackUserStatus(std::int64_t userProfileID);
    void requestGetLuckyShotRewardSet(std::int32_t rings);
    void requestGetLuckyShotLevelData();
    void requestServerTimestamp();
    // `optional` is a plain string, so an argument must be passed even when there is nothing to
    // add.
    void sendAnalytics(const std::string& clientVersion, const std::string& action, const std::string& optional);
    void sendRequestFreeNineBallSinglePlay();
    void sendPeekEquippedCue(std::int64_t userProfileID);
    // The user who asked comes first and the cue second. Both are 64-bit ids, so a swap goes
    // unnoticed by the compiler.
    void sendEquippedCue(std::int64_t requestingUserProfileID, std::int64_t equippedCueID);
    // Ladders are addressed by name, whereas `sendSubmitScoreToLeaderboard` takes a numeric id.
    void sendGetLadder(const std::string& ladderName, std::int32_t startPos, std::int32_t stopPos);
    void sendAddLadderScore(const std::string& ladderName, std::int32_t score);
    void sendGetLadderScoreAndRank(const std::string& ladderName, std::int64_t userProfileID);
    void sendRequestStartLiveEventLeaderboardVsBot(const std::string& ladderName, bool replayingLastLoss,
                                                   std::int32_t replayingFromStreak);
    void sendLiveEventLeaderboardBotResult(bool humanWon, const std::string& ladderName);
    void sendGetPotSize(const std::string& ladderName);
    void claimLiveEventTournamentInboxWinnings(const std::string& ladderName);
    void setFirebaseRegistrationToken(const std::string& token, bool resubscribe);
    void requestOpenCueCase(std::int64_t cueCaseID);
    // Both arguments are cue ids. Mind the order, because the second names the cue to be given up.
    void requestLevelUp(std::int64_t cueID, std::int64_t sacrifieCueID);
    void peekCueCaseContents(std::int64_t cueCaseID);
    void claimFreeCueCase();
    void requestBotGameStart(std::int64_t roomID, std::int32_t wager);
    void requestUnlockNextRoomCueCase(std::int64_t roomID);
    void buyShopOffer(std::int64_t shopOfferID, const std::string& storeKey, const std::string& transactionID,
                      const std::string& payload);
    void peekShopOffer(std::int64_t shopOfferID);
    void setCompletedFTUE();
    void getChallengerLeaderboard(std::int64_t divisionID, std::int32_t entries);
    // Needs a cycle and a bracket besides the division, while `getTopLeaderboard` takes a cycle
    // but no division.
    void getMasterLeaderboard(std::int64_t divisionID, std::int32_t cycle, std::int32_t bracketCounter,
                              std::int32_t entries);
    void getTopLeaderboard(std::int32_t cycle, std::int32_t entries);
    void setAvatar(std::int64_t avatarID);
    void buyQuickGold(std::int32_t goldAmount, std::int32_t clientCalculatedGemCost);
    void claimDailyReward();
    void setFTUEGameCompleted();
    void changeDisplayName(const std::string& displayName);
    void isDisplayNameAvailable(const std::string& displayName);
    void setDiscordData(std::int64_t discordTournamentID, std::int64_t discordUserID,
                        const std::string& discordUserName, const std::string& discordTournamentToken);
    void validateDiscordTournament(const std::string& discordTournamentToken);
    // The score is 64 bits wide here, but only 32 bits wide in the ladder and leaderboard
    // requests.
    void registerArcadeScore(std::int64_t score);
    void getArcadeHighScore();
    void cheatWonGame(std::int64_t roomID);
    void cheatAwardCueCase(std::int64_t cueCaseID);
    void cheatAwardGold(std::int32_t amount);
    void cheatAwardGems(std::int32_t amount);
    void cheatAwardCueCards(std::int64_t cueID, std::int32_t amount);
    void sendResync(std::int32_t fromAndIncludingID);
    void sendRequestCashBonus();

protected:
    /// Takes one encoded request.
    virtual void sendMessage(const Bytes& message) = 0;
    /// The profile id that the dispatcher gave this connection.
    virtual std::int64_t getUserID() const = 0;
};

} // namespace quorvel
