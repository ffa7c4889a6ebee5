// The layout of every message that a client sends to the lounge.
#pragma once

#include "protocol/encoding/Message.h"
#include "protocol/lounge/LoungeProtocol_i.h"

namespace quorvel::request {

using Id = LoungeProtocol_i;

/// protocolVersion, userID, resolutionX, resolutionY, deviceID, userAgent, clientIP, clientVersion, mapLocationID
inline constexpr Message<std::int32_t, std::int64_t, std::int16_t, std::int16_t, std::uint8_t, std::string, std::string,
                         std::int32_t, std::int32_t>
    Login{Id::nC_LOGIN};

/// fromAndIncludingID
inline constexpr Message<std::int32_t> Resync{Id::nC_RESYNCH};

// Has no fields, so the id is all there is to send. The reply namespace declares a Heartbeat as
// well, but with an id from the server's group, so the two are not interchangeable. A timeout
// setting is not part of it and travels separately as a one-byte level in HeartbeatTimeoutLevel.
inline constexpr Message<> Heartbeat{Id::nC_HEARTBEAT};

// Gives no reason for leaving. Anything the lounge should still learn from the client has to go in
// messages sent before this one.
inline constexpr Message<> Exit{Id::nC_EXIT};

/// message
inline constexpr Message<Bytes> EchoMessage{Id::nC_ECHO};

/// roomID, bettingOptions, equippedCueID
inline constexpr Message<std::int64_t, std::vector<std::int32_t>, std::int64_t> RequestQuickPlay{
    Id::nC_REQUEST_QUICK_PLAY};

/// roomID
inline constexpr Message<std::int64_t> CancelQuickPlay{Id::nC_CANCEL_QUICK_PLAY};

/// gameServerID, matchingKey, gameMessage
inline constexpr Message<std::int64_t, std::string, Bytes> MessageToGameServer{Id::nC_MESSAGE_TO_GAME_SERVER};

/// friendInternalID
inline constexpr Message<std::int64_t> RequestRemoveFriend{Id::nC_REMOVE_FRIEND};

/// friendInternalID
inline constexpr Message<std::int64_t> RequestAddFriend{Id::nC_ADD_FRIEND};

/// status
inline constexpr Message<std::uint8_t> UserStatus{Id::nC_SET_USER_STATUS};

/// userProfileID, head2HeadConfigID, tableID
inline constexpr Message<std::int64_t, std::int32_t, std::int32_t> InitiateChallenge{Id::nC_INITIATE_CHALLENGE};

// Names no player, unlike DeclineChallenge and AcceptChallenge, which both send a
// challengedUserID. Which challenge is meant has to follow from what the receiver knows about the
// sender. The reply ChallengeAborted does have a userProfileID, so the two messages need different
// handling despite their similar names.
inline constexpr Message<> AbortChallenge{Id::nC_ABORT_CHALLENGE};

/// challengedUserID
inline constexpr Message<std::int64_t> DeclineChallenge{Id::nC_DECLINE_CHALLENGE};

/// challengedUserID
inline constexpr Message<std::int64_t> AcceptChallenge{Id::nC_ACCEPT_CHALLENGE};

/// confirmation
inline constexpr Message<bool> ConfirmChallenge{Id::nC_CONFIRM_CHALLENGE};

/// platformID, externalIDs
inline constexpr Message<std::int16_t, std::vector<std::string>> AddExternalFriends{Id::nC_BATCH_ADD_EXTERNAL_FRIENDS};

/// itemID, value, currency, costFactor, amountFactor, restorePurchase
inline constexpr Message<std::int64_t, std::int32_t, std::int16_t, float, float, bool> RequestBuyItem{
    Id::nC_REQUEST_BUY_ITEM};

/// userProfileID
inline constexpr Message<std::int64_t> RequestUserProfile{Id::nC_REQUEST_USER_PROFILE};

/// xpRangeStart, xpRangeEnd, numUsers
inline constexpr Message<std::int32_t, std::int32_t, std::int32_t> RequestRandomUsers{Id::nC_REQUEST_RANDOM_USERS};

/// externalID, platformID, displayName
inline constexpr Message<std::string, std::int16_t, std::string> ConnectPlatform{Id::nC_CONNECT_PLATFORM};

/// leaderboardID, score
inline constexpr Message<std::int64_t, std::int32_t> SubmitScoreToLeaderboard{Id::nC_SUBMIT_SCORE_TO_LEADERBOARD};

/// leaderboardType
inline constexpr Message<std::uint8_t> GetLeaderboard{Id::nC_GET_LEADERBOAD};

/// leaderboardID
inline constexpr Message<std::int64_t> RequestQuestPlay{Id::nC_REQUEST_QEUST_PLAY};

// Does not select a leaderboard, whereas GetLeaderboard sends a leaderboardType. The reply
// LeaderboardRewards is shaped to match: it is a list, and each entry states its own type, age and
// reward, so one request can be answered for several leaderboards at once.
inline constexpr Message<> RequestLeaderboardReward{Id::nC_REQUEST_LEADERBOARD_REWARDS};

/// playerWon, botUserID, ballsPocketed, potStreak, cueID
inline constexpr Message<bool, std::int64_t, std::int16_t, std::int16_t, std::int64_t> BotGameCompleted{
    Id::nC_BOT_GAME_COMPLETED};

/// protocolVersion, userProfileID, externalID, platformID, displayName
inline constexpr Message<std::int32_t, std::int64_t, std::string, std::int16_t, std::string> ConnectAccountLogin{
    Id::nC_CONNECT_ACCOUNT_LOGIN};

/// mapLocationID
inline constexpr Message<std::int32_t> SetMapLocation{Id::nC_SET_MAP_LOCATION_ID};

/// factor
inline constexpr Message<std::int32_t> ClaimSpin{Id::nC_CLAIM_SPIN};

/// heartbeatTimeoutLevel
inline constexpr Message<std::uint8_t> HeartbeatTimeoutLevel{Id::nC_SET_HEARTBEAT_TIMEOUT_LEVEL};

/// userProfileID
inline constexpr Message<std::int64_t> RequestOtherUsersWallet{Id::nC_REQUEST_OTHER_USERS_WALLET};

// States neither a currency nor an amount, so the size of the bonus cannot come from this message.
// RequestAwardCurrency is the variant that sends currencyID, amount and checkSum; keep the two
// apart when changing either.
inline constexpr Message<> RequestCashBonus{Id::nC_REQUEST_CASH_BONUS};

/// currencyID, amount, checkSum
inline constexpr Message<std::int16_t, std::int32_t, std::int32_t> RequestAwardCurrency{Id::nC_AWARD_CURRENCY};

/// userProfileID
inline constexpr Message<std::int64_t> RequestPeekUserStatus{Id::nC_PEEK_USER_STATUS};

/// usersToGet, minXP
inline constexpr Message<std::int32_t, std::int32_t> RequestGetCityMapUsers{Id::nC_GET_CITY_MAP_USERS};

/// key, amount
inline constexpr Message<std::int32_t, std::int32_t> RequestCheat{Id::nC_CHEAT};

/// userProfileID
inline constexpr Message<std::int64_t> RequestTrackUserStatus{Id::nC_TRACK_USER_STATUS};

/// userProfileID
inline constexpr Message<std::int64_t> RequestUntackUserStatus{Id::nC_UNTRACK_USER_STATUS};

/// inviterID
inline constexpr Message<std::int64_t> InstallationViaInvitation{Id::nC_INSTALLATION_VIA_INVITATION};

/// rings
inline constexpr Message<std::int32_t> RequestGetLuckyShotRewardSet{Id::nC_GET_LUCKYSHOT_REWARD_SET};

// Takes no argument, while RequestGetLuckyShotRewardSet sends the number of rings it wants. The
// reply LuckyshotLevelData begins with a flag, so having no level data can be answered explicitly.
inline constexpr Message<> RequestGetLuckyShotLevelData{Id::nC_GET_LUCKYSHOT_LEVEL_DATA};

// Sends no client time or request number, and the reply ServerTimestamp holds a single 64-bit
// value. A client that wants to allow for the delay has to note for itself when it asked.
inline constexpr Message<> RequestServerTimestamp{Id::nC_REQUEST_SERVER_TIMESTAMP};

/// clientVersion, action, optional
inline constexpr Message<std::string, std::string, std::string> Analytics{Id::nC_LOG_ANALYTICS_DATA};

// Has neither a roomID nor a wager, which RequestBotGameStart sends for its games. Adding such a
// choice here would turn an empty body into one with fields and so change the format for both
// ends.
inline constexpr Message<> RequestFreeNineBallSinglePlay{Id::nC_REQUEST_FREE_9BALL_SINGLE_PLAY};

/// userProfileID
inline constexpr Message<std::int64_t> PeekEquippedCue{Id::nC_PEEK_EQUIPPED_CUE};

/// requestingUserProfileID, equippedCueID
inline constexpr Message<std::int64_t, std::int64_t> EquippedCue{Id::nC_EQUIPPED_CUE};

/// ladderName, startPos, stopPos
inline constexpr Message<std::string, std::int32_t, std::int32_t> GetLadder{Id::nC_GET_LADDER};

/// ladderName, score
inline constexpr Message<std::string, std::int32_t> AddLadderScore{Id::nC_ADD_LADDER_SCORE};

/// ladderName, userProfileID
inline constexpr Message<std::string, std::int64_t> GetLadderScoreAndRank{Id::nC_GET_SCORE_AND_RANK};

/// ladderName, replayingLastLoss, replayingFromStreak
inline constexpr Message<std::string, bool, std::int32_t> RequestStartLiveEventLeaderboardVsBot{
    Id::nC_REQUEST_START_LIVE_EVENT_LEADEBOARD_VS_BOT};

/// humanWon, ladderName
inline constexpr Message<bool, std::string> LiveEventLeaderboardBotResult{Id::nC_LIVE_EVENT_LEADERBOARD_BOT_RESULT};

/// ladderName
inline constexpr Message<std::string> GetPotSize{Id::nC_GET_POT_SIZE};

/// ladderName
inline constexpr Message<std::string> ClaimLiveEventTournamentInboxWinnings{
    Id::nC_CLAIM_LIVE_EVENT_TOURNAMENT_INBOX_WINNINGS};

/// token, resubscribe
inline constexpr Message<std::string, bool> SetFirebaseRegistrationToken{Id::nC_SET_FIREBASE_REGISTRATION_TOKEN};

/// cueCaseID
inline constexpr Message<std::int64_t> RequestOpenCueCase{Id::nC_REQUEST_OPEN_CUE_CASE};

/// cueID, sacrifieCueID
inline constexpr Message<std::int64_t, std::int64_t> RequestLevelUp{Id::nC_REQUEST_CUE_LEVEL_UP};

/// cueCaseID
inline constexpr Message<std::int64_t> PeekCueCaseContents{Id::nC_PEEK_CUE_CASE_CONTENTS};

// Does not say which case is wanted. The client learns the cueCaseID from ClaimFreeCueCaseOK, and
// both that reply and the failed one give the time until the next free case, so the countdown
// should be set from the answer and not when this is sent.
inline constexpr Message<> ClaimFreeCueCase{Id::nC_CLAIM_FREE_CUE_CASE};

/// roomID, wager
inline constexpr Message<std::int64_t, std::int32_t> RequestBotGameStart{Id::nC_REQUEST_BOT_GAME_START};

/// roomID
inline constexpr Message<std::int64_t> RequestUnlockNextRoomCueCase{Id::nC_REQUEST_UNLOCK_NEXT_ROOM_CUE_CASE};

/// roomID
inline constexpr Message<std::int64_t> CheatWonGame{Id::nC_CHEAT_WON_GAME};

/// amount
inline constexpr Message<std::int32_t> CheatAwardGold{Id::nC_CHEAT_AWARD_GOLD};

/// amount
inline constexpr Message<std::int32_t> CheatAwardGems{Id::nC_CHEAT_AWARD_GEMS};

/// cueCaseID
inline constexpr Message<std::int64_t> CheatAwardCueCase{Id::nC_CHEAT_AWARD_CUE_CASE};

/// cueID, amount
inline constexpr Message<std::int64_t, std::int32_t> CheatAwardCueCards{Id::nC_CHEAT_AWARD_CUE_CARDS};

/// shopOfferID, storeKey, transactionID, payload
inline constexpr Message<std::int64_t, std::string, std::string, std::string> BuyShopOffer{Id::nC_BUY_SHOP_OFFER};

/// shopOfferID
inline constexpr Message<std::int64_t> PeekShopOffer{Id::nC_PEEK_SHOP_OFFER};

// Easily confused with SetFTUEGameCompleted: both have empty bodies, so the id is the only
// difference and the compiler cannot notice if one is sent for the other. The login answer reports
// a single completedFtue flag, which a client can use after connecting again.
inline constexpr Message<> SetCompletedFTUE{Id::nC_FTUE_COMPLETED};

/// divisionID, entries
inline constexpr Message<std::int64_t, std::int32_t> GetChallengerLeaderboard{Id::nC_GET_CHALLENGER_LEADERBOARD};

/// divisionID, cycle, bracketCounter, entries
inline constexpr Message<std::int64_t, std::int32_t, std::int32_t, std::int32_t> GetMasterLeaderboard{
    Id::nC_GET_MASTER_LEADERBOARD};

/// cycle, entries
inline constexpr Message<std::int32_t, std::int32_t> GetTopLeaderboard{Id::nC_GET_TOP_LEADERBOARD};

/// goldAmount, clientCalculatedGemCost
inline constexpr Message<std::int32_t, std::int32_t> BuyQuickGold{Id::nC_QUICK_BUY_GOLD};

/// avatarID
inline constexpr Message<std::int64_t> SetAvatar{Id::nC_SET_AVATAR};

// Sends no reward index, so the client cannot choose a reward. If its view is out of date,
// ClaimDailyRewardFailed returns the current index and the milliseconds to the next claim, and
// both should replace the values kept from DailyRewards.
inline constexpr Message<> ClaimDailyReward{Id::nC_CLAIM_DAILY_REWARD};

// A separate step from SetCompletedFTUE with an id of its own. Sending one does not send the
// other, so a caller that means to report both has to send two messages.
inline constexpr Message<> SetFTUEGameCompleted{Id::nC_FTUE_GAME_COMPLETED};

/// displayName
inline constexpr Message<std::string> ChangeDisplayName{Id::nC_CHANGE_DISPLAY_NAME};

/// displayName
inline constexpr Message<std::string> IsDisplayNameAvailable{Id::nC_IS_DISPLAY_NAME_ALREADY_USED};

/// discordTournamentID, discordUserID, discordUserName, discordTournamentToken
inline constexpr Message<std::int64_t, std::int64_t, std::string, std::string> SetDiscordData{Id::nC_SET_DISCORD_DATA};

/// discordTournamentToken
inline constexpr Message<std::string> ValidateDiscordTournament{Id::nC_VALIDATE_DISCORD_TOURNAMENT};

/// score
inline constexpr Message<std::int64_t> RegisterArcadeScore{Id::nC_REGISTER_ARCADE_SCORE};

// Names no user and no game, so the score asked for depends on who is connected. The answer
// ArcadeHighScore is a 64-bit value, the same width that RegisterArcadeScore sends and
// ArcadeScoreRegistered returns; keep all of them equal, or large scores would be cut off on one
// path.
inline constexpr Message<> GetArcadeHighScore{Id::nC_GET_ARCADE_HIGHSCORE};

/// columnName, columnDelta
inline constexpr Message<std::string, std::int32_t> UpdateExtendedTracking{Id::nC_UPDATE_EXTENDED_TRACKING};

} // namespace quorvel::request
