// The layout of every message that the lounge sends to a client.
#pragma once

#include "protocol/encoding/Message.h"
#include "protocol/lounge/CueRecords.h"
#include "protocol/lounge/LeagueRecords.h"
#include "protocol/lounge/LiveEventRecords.h"
#include "protocol/lounge/LoungeProtocol_i.h"
#include "protocol/lounge/PlayerRecords.h"
#include "protocol/lounge/RoomRecords.h"
#include "protocol/lounge/ShopRecords.h"

namespace quorvel::reply {

using Id = LoungeProtocol_i;

// Login and connection.

inline constexpr Message<LoginRecord> LoungeLoginOK{Id::nS_LOGIN_OK};
/// reason
inline constexpr Message<std::uint8_t> LoungeLoginFailed{Id::nS_LOGIN_DENIED};
// Has no fields, so the id is the whole content. The request namespace has a Heartbeat too, with
// an id of its own, and code that uses both namespaces must qualify the name.
inline constexpr Message<> Heartbeat{Id::nS_HEARTBEAT};
/// data
inline constexpr Message<Bytes> EchoReceived{Id::nS_ECHO};
/// matchingKey, gameMessage
inline constexpr Message<std::string, Bytes> MessageFromGameServer{Id::nS_MESSAGE_FROM_GAME_SERVER};
// Unlike LoungeLoginFailed it brings no reason code; the id alone tells the client what is
// expected.
inline constexpr Message<> PleaseSentLoginMessage{Id::nS_PLEASE_SENT_A_LOGIN_MESSAGE_AS_FIRST_MESSAGE};
/// millisToMaintenance
inline constexpr Message<std::int64_t> ScheduledMaintenance{Id::nS_SCHEDULED_MAINTENANCE};
// A body with just the reconnect flag is complete, and bonus then stays false. Do not append a
// field after the record, because it would be read as bonus.
inline constexpr Message<PlatformConnectionRecord> ConnectPlatformOK{Id::nS_CONNECT_PLATFORM_OK};
// Neither a reason nor the platform is named, so a client that needs to know which connection
// failed has to remember what it sent in ConnectPlatform.
inline constexpr Message<> ConnectPlatformFailed{Id::nS_CONNECT_PLATFORM_FAILED};
/// serverTimestamp
inline constexpr Message<std::int64_t> ServerTimestamp{Id::nS_SERVER_TIMESTAMP};

// Wallet, shop and daily rewards.

/// change, currencyID
inline constexpr Message<std::int32_t, std::int16_t> UpdateWallet{Id::nS_UPDATE_WALLET};
// Uses ByteCountedList where most lists here use List. The two are different wire types, so
// exchanging them is a format change even though the entries stay the same.
inline constexpr Message<ByteCountedList<BalanceRecord>> Wallet{Id::nS_WALLET};
/// itemID
inline constexpr Message<std::int64_t> ItemBought{Id::nS_ITEM_BOUGHT};
/// reason
inline constexpr Message<std::uint8_t> BuyItemFailed{Id::nS_BUY_ITEM_FAILED};
/// userID, success, currencyIDs, values
inline constexpr Message<std::int64_t, bool, std::vector<std::int16_t>, std::vector<std::int64_t>> OtherUsersWallet{
    Id::nS_OTHER_USERS_WALLET};
// Has the same body type as PromotionOffers, so only the id says which of the two a list belongs
// to.
inline constexpr Message<List<ShopOfferRecord>> AddShopOffers{Id::nS_ADD_SHOP_OFFERS};
/// shopOfferID, cueCaseID, gemAmount, goldAmount
inline constexpr Message<std::int64_t, std::int64_t, std::int32_t, std::int32_t> BuyShopOfferOK{
    Id::nS_BUY_SHOP_OFFER_OK};
/// shopOfferID, reason
inline constexpr Message<std::int64_t, std::uint8_t> BuyShopOfferFailed{Id::nS_BUY_SHOP_OFFER_FAILED};
// Brings one full offer rather than a list. The failed counterpart returns just the shopOfferID.
inline constexpr Message<ShopOfferRecord> PeekShopOfferOK{Id::nS_PEEK_SHOP_OFFER_OK};
/// shopOfferID
inline constexpr Message<std::int64_t> PeekShopOfferFailed{Id::nS_PEEK_SHOP_OFFER_FAILED};
/// goldAmount, gemCost
inline constexpr Message<std::int32_t, std::int32_t> QuickBuyGoldSuccess{Id::nS_QUICK_BUY_GOLD_SUCCESS};
/// goldAmount, gemCost, reason
inline constexpr Message<std::int32_t, std::int32_t, std::uint8_t> QuickBuyGoldFailed{Id::nS_QUICK_BUY_GOLD_FAILED};
// Must be told from AddShopOffers by its id before decoding, since the contents have the same
// shape.
inline constexpr Message<List<ShopOfferRecord>> PromotionOffers{Id::nS_PROMOTION_OFFERS};
/// currentRewardIndex, millisUntilNextClaim, rewards
inline constexpr Message<std::int32_t, std::int64_t, List<DailyRewardRecord>> DailyRewards{Id::nS_DAILY_REWARDS};
// The result is a single record, whereas ClaimDailyRewardFailed passes its index and waiting time
// as loose fields. The two bodies need separate handling.
inline constexpr Message<DailyRewardClaimRecord> ClaimDailyRewardOK{Id::nS_CLAIM_DAILY_REWARD_SUCCEEDED};
/// currentRewardIndex, millisUntilNextClaim
inline constexpr Message<std::int32_t, std::int64_t> ClaimDailyRewardFailed{Id::nS_CLAIM_DAILY_REWARD_FAILED};

// Rooms, matchmaking and challenges.

inline constexpr Message<QuickPlayRecord> LaunchQuickPlay{Id::nS_LAUNCH_QUICK_PLAY_GAME};
/// userProfileID, reason
inline constexpr Message<std::int64_t, std::uint8_t> ChallengeDeclined{Id::nS_CHALLENGE_DECLINED};
// The one challenge message here with a record as its body. Declining, aborting and confirming
// refer back to a challenge by userProfileID alone.
inline constexpr Message<ChallengeRecord> IncomingChallenge{Id::nS_INCOMING_CHALLENGE};
/// userProfileID
inline constexpr Message<std::int64_t> ChallengeAborted{Id::nS_CHALLENGE_ABORTED};
/// userProfileID
inline constexpr Message<std::int64_t> ConfirmChallenge{Id::nS_CONFIRM_CHALLENGE};
// Success brings the full game record, while Head2HeadGameFailed brings nothing.
inline constexpr Message<Head2HeadGameRecord> LaunchHead2HeadGame{Id::nS_LAUNCH_HEAD2HEAD_GAME};
// With no fields, it says neither which challenge failed nor why. The receiver has to relate it to
// the challenge it is waiting on.
inline constexpr Message<> Head2HeadGameFailed{Id::nS_HEAD2HEAD_GAME_FAILED};
/// success
inline constexpr Message<bool> CancelQuickPlayResult{Id::nS_CANCEL_QUICK_PLAY_RESULT};
/// currentServerTime, rooms
inline constexpr Message<std::int64_t, List<RoomRecord>> RoomList{Id::nS_ROOM_LIST};
// Comes without the server time that RoomList puts ahead of its rooms, so times cannot be related
// to the server clock from this message alone.
inline constexpr Message<List<RoomProgressRecord>> UserRoomRewardProgression{Id::nS_USER_ROOM_REWARD_PROGRESSION};
/// reason
inline constexpr Message<std::uint8_t> QuickPlayDenied{Id::nS_QUICK_PLAY_DENIED};
/// reason
inline constexpr Message<std::uint8_t> BotGameStartDenied{Id::nS_REQUEST_BOT_GAME_START_DENIED};
/// roomID, gemCost
inline constexpr Message<std::int64_t, std::int32_t> UnlockNextRoomCueCaseOK{Id::nS_UNLOCK_NEXT_ROOM_CUE_CASE_OK};
/// roomID
inline constexpr Message<std::int64_t> UnlockNextRoomCueCaseFailed{Id::nS_UNLOCK_NEXT_ROOM_CUE_CASE_FAILED};
/// winnings, rake, botLevel
inline constexpr Message<std::int32_t, std::int32_t, std::int32_t> BotGameStartOK{Id::nS_REQUEST_BOT_GAME_START_OK};

// Cues and cue cases.

inline constexpr Message<List<LootBoxRecord>> LootBoxAdded{Id::nS_LOOTBOX_ADDED};
// Does not say which box was opened. LootboxAlreadyOpened, by contrast, has a string for the ID.
inline constexpr Message<> LootBoxOpened{Id::nS_LOOTBOX_OPENED};
/// optionalLootboxID
inline constexpr Message<std::string> LootboxAlreadyOpened{Id::nS_LOOTBOX_ALREADY_OPENED};
/// userProfileID
inline constexpr Message<std::int64_t> RequestPeekEquippedCue{Id::nS_REQUEST_PEEK_EQUIPPED_CUE};
/// requestingUserProfileID, equippedCue
inline constexpr Message<std::int64_t, std::int64_t> ReplyPeekEquippedCue{Id::nS_REPLY_PEEK_EQUIPPED_CUE};
// The ranges are floats while the base values of each cue are single bytes. The layout does not
// say how one maps onto the other, so that rule has to be kept equal on both ends by other means.
inline constexpr Message<CueStatsRecord> CueStats{Id::nS_CUE_STATS};
// Entries give cueID, level and edition but no power, spin or other base values. Those are found
// in CueStats under the same cueID.
inline constexpr Message<List<OwnedCueRecord>> CueInventory{Id::nS_CUE_INVENTORY};
// Counts cards per cueID apart from CueInventory. Nothing in the layouts ties the two lists
// together, so a cueID may be in one and not in the other.
inline constexpr Message<List<CueCardsRecord>> CueCardInventory{Id::nS_CUE_CARD_INVENTORY};
// The body is one fixed record and not a list, so adding a sixth rarity would change the message
// for both ends.
inline constexpr Message<CueUpgradeTablesRecord> CueUpgradeTables{Id::nS_CUE_UPGRADE_TABLES};
/// cueCaseIDs
inline constexpr Message<List<std::int64_t>> FreeCueCaseList{Id::nS_FREE_CUE_CASE_LIST};
/// cueCaseID
inline constexpr Message<std::int64_t> AddUnclaimedCueCase{Id::nS_ADD_UNCLAIMED_CUE_CASE};
/// cueCaseID, reason
inline constexpr Message<std::int64_t, std::uint8_t> OpenCueCaseFailed{Id::nS_OPEN_CUE_CASE_FAILED};
// Starts with the same three fields as PeekCueCaseContentOK, but the slots differ: an opened cue
// card slot names the cueID and edition, a peeked one gives only cardRarity. Decoding one as the
// other goes wrong at the first such slot.
inline constexpr Message<OpenedCueCaseRecord> OpenCueCaseOK{Id::nS_OPEN_CUE_CASE_OK};
/// cueID, reason
inline constexpr Message<std::int64_t, std::uint8_t> CueLevelUpFailed{Id::nS_CUE_LEVEL_UP_FAILED};
// Reports what the upgrade used as well as the level, so cards, gold and a sacrificed cue can be
// booked from one message. CueLevelUpFailed has only the cueID and a reason.
inline constexpr Message<CueLevelUpRecord> CueLevelUpOK{Id::nS_CUE_LEVEL_UP_OK};
// For a locked slot the decoded type is 3 and no longer 4, so code that handles this reply must
// look at lockedDrop to recognise it.
inline constexpr Message<PeekedCueCaseRecord> PeekCueCaseContentOK{Id::nS_PEEK_CUE_CASE_CONTENTS_OK};
/// cueCaseID
inline constexpr Message<std::int64_t> PeekCueCaseContentFailed{Id::nS_PEEK_CUE_CASE_CONTENTS_FAILED};
// The waiting time is part of success and of ClaimFreeCueCaseFailed alike, so a client can restart
// its countdown after either answer. The note may be missing, and it then stays empty.
inline constexpr Message<FreeCueCaseRecord> ClaimFreeCueCaseOK{Id::nS_CLAIM_FREE_CUE_CASE_OK};
/// timeTillNextFreeCueCase
inline constexpr Message<std::int64_t> ClaimFreeCueCaseFailed{Id::nS_CLAIM_FREE_CUE_CASE_FAILED};

// Leagues and leaderboards.

inline constexpr Message<ScoreboardRecord> Leaderboard{Id::nS_LEADERBOARD};
// A single message can cover several leaderboards, because each entry has its own leaderboardType.
inline constexpr Message<List<ScoreboardRewardRecord>> LeaderboardRewards{Id::nS_LEADERBOARD_REWARDS};
/// divisionID, gold, gems, cueCaseID
inline constexpr Message<std::int64_t, std::int32_t, std::int32_t, std::int64_t> DivisionPromotionReward{
    Id::nS_DIVISION_PROMOTION_REWARD};
/// rank, gold, gems, cueCaseID
inline constexpr Message<std::int32_t, std::int32_t, std::int32_t, std::int64_t> GrandmasterDivisionReward{
    Id::nS_GRANDMASTER_DIVISION_REWARD};
/// fromDivision, toDivision
inline constexpr Message<std::int64_t, std::int64_t> DivisionDemotion{Id::nS_DIVISION_DEMOTION};
// The cycle times at the end may be missing. A field added after this record would be mistaken for
// them.
inline constexpr Message<DivisionListRecord> DivisionList{Id::nS_DIVISION_LIST};
/// divisionID, standings
inline constexpr Message<std::int64_t, List<LeagueStandingRecord>> ChallengerLeaderboardOK{
    Id::nS_CHALLENGER_LEADERBOARD_OK};
/// divisionID
inline constexpr Message<std::int64_t> ChallengerLeaderboardFailed{Id::nS_CHALLENGER_LEADERBOARD_FAILED};
/// divisionID, standings
inline constexpr Message<std::int64_t, List<LeagueStandingRecord>> MasterLeaderboardOK{Id::nS_MASTER_LEADERBOARD_OK};
/// divisionID
inline constexpr Message<std::int64_t> MasterLeaderboardFailed{Id::nS_MASTER_LEADERBOARD_FAILED};
/// cycle, standings
inline constexpr Message<std::int32_t, List<LeagueStandingRecord>> TopLeaderboard{Id::nS_TOP_LEADERBOARD};
/// divisionID, leaderboardName
inline constexpr Message<std::int64_t, std::string> LeagueInfo{Id::nS_LEAGUE_INFO};
/// fromDivision, toDivision
inline constexpr Message<std::int64_t, std::int64_t> DivisionPromotion{Id::nS_DIVISION_PROMOTION};

// Friends, profiles and names.

/// friends, userStatuses
inline constexpr Message<UserListRecord, Bytes> FriendsList{Id::nS_FRIENDS_LIST};
/// userID, status
inline constexpr Message<std::int64_t, std::uint8_t> UserStatus{Id::nS_UPDATE_USER_STATUS};
/// platformID, externalIDs, internalIDs
inline constexpr Message<std::int16_t, std::vector<std::string>, std::vector<std::int64_t>> ExternalFriendsAdded{
    Id::nS_BATCH_EXTERNAL_FRIENDS_ADDED};
// The record ends in optional fields, so it has to remain the only part of this message.
inline constexpr Message<UserProfileRecord> UserProfile{Id::nS_USER_PROFILE_OK};
/// userProfileID
inline constexpr Message<std::int64_t> UserProfileFailed{Id::nS_USER_PROFILE_FAILED};
/// users, levels, progressions
inline constexpr Message<UserListRecord, std::vector<std::int32_t>, std::vector<std::int32_t>> RandomUsers{
    Id::nS_RANDOM_USERS};
inline constexpr Message<List<MapUserRecord>> AddMapUsers{Id::nS_ADD_MAP_USERS};
/// internalIDs
inline constexpr Message<List<std::int64_t>> RemoveMapUsers{Id::nS_REMOVE_MAP_USERS};
/// newXP, deltaCoins, gameID
inline constexpr Message<std::int32_t, std::int32_t, std::int64_t> UpdateXP{Id::nS_UPDATE_XP};
/// level, goldBonus, gemBonus: the player's new level and what reaching it paid, which the wallet already holds
inline constexpr Message<std::int32_t, std::int32_t, std::int32_t> LevelUpRewards{Id::nS_LEVEL_UP_REAWARDS};
/// userID, status
inline constexpr Message<std::int64_t, std::uint8_t> PeekedUserStatus{Id::nS_PEEK_USER_STATUS};
// Entries hold identity only. The four XP values come with AddMapUsers, whose entries wrap the
// same UserRecord, so the two lists cannot share a decoder.
inline constexpr Message<List<UserRecord>> CityMapUsers{Id::nS_CITY_MAP_USERS};
// An entry varies in length, because the currency arrays follow only when hasCurrency is set.
inline constexpr Message<InvitedFriendRecord> AddFriend{Id::nS_ADD_FRIEND_VIA_INVITE_INSTALLATION};
// One id covers both directions, so read the added flag before touching the friend list: true for
// a new friend, false for a removed one.
inline constexpr Message<FriendChangeRecord> AddedOrRemovedAsFriendNotification{
    Id::nS_ADDED_OR_REMOVED_AS_FRIEND_NOTIFICATION};
/// totalGoldWon
inline constexpr Message<std::int64_t> TotalGoldWon{Id::nS_UPDATE_TOTAL_GOLD_WON};
/// result, nameChangeCounter
inline constexpr Message<std::uint8_t, std::int32_t> ChangeDisplayNameResult{Id::nS_CHANGE_DISPLAY_NAME_RESULT};
/// name, alreadyTaken
inline constexpr Message<std::string, bool> DisplayNameAlreadyTaken{Id::nS_IS_DISPLAY_NAME_ALREADY_USED_RESULT};

// Live events, ladders, lucky shot and arcade.

inline constexpr Message<RewardSetRecord> RewardSet{Id::nS_REWARD_SET};
// The flag may arrive without any level data after it. The data is then left empty in a new
// record.
inline constexpr Message<LuckyShotLevelRecord> LuckyshotLevelData{Id::nS_LUCKSHOT_LEVEL_DATA};
/// ladderName, entries
inline constexpr Message<std::string, List<LadderEntryRecord>> Ladder{Id::nS_LADDER};
/// ladderName, newScore, rank
inline constexpr Message<std::string, std::int32_t, std::int32_t> AddLadderScoreDone{Id::nS_ADD_LADDER_SCORE_DONE};
// The order is score, then rank, then streak, in line with AddLadderScoreDone but not with the
// entries of Ladder, where rank comes first.
inline constexpr Message<LadderStandingRecord> LadderScoreAndRank{Id::nS_LADDER_SCORE_AND_RANK};
/// result
inline constexpr Message<bool> LiveEventLeaderboardStartResult{Id::nS_LIVE_EVENT_LEADERBOARD_START_RESULT};
/// ladderName, canReplay, replayCost, replayFromStreak
inline constexpr Message<std::string, bool, std::int32_t, std::int32_t> LiveEventLeaderboardBotResultReply{
    Id::nS_LIVE_EVENT_LEADERBOARD_BOT_RESULT_REPLY};
/// ladderName, potSize
inline constexpr Message<std::string, std::int32_t> PotSize{Id::nS_POT_SIZE};
// Having no tournament is stated by a false flag and not by leaving the message out, so a client
// can clear an old notice when it arrives.
inline constexpr Message<TournamentNoticeRecord> LiveEventTournamentInfo{Id::nS_LIVE_EVENT_TOURNAMENT_INFO};
// Results are told apart by ladderName, the value that the request to claim winnings sends back.
// The status that answers a claim has only a success flag, so the client must remember which
// ladder it asked for.
inline constexpr Message<List<TournamentResultRecord>> LiveEventTournamentInbox{Id::nS_LIVE_EVENT_TOURNAMENT_INBOX};
/// success
inline constexpr Message<bool> ClaimLiveEventTournamentInboxWinnings{
    Id::nS_CLAIM_LIVE_EVENT_TOURNAMENT_INBOX_WINNINGS_STATUS};
/// discordTournamentToken, millisUntilClosure
inline constexpr Message<std::string, std::int64_t> ValidateDiscordTournamentSuccess{
    Id::nS_VALIDATE_DISCORD_TOURNAMENT_SUCCESS};
/// errorCode
inline constexpr Message<std::uint8_t> ValidateDiscordTournamentFailed{Id::nS_VALIDATE_DISCORD_TOURNAMENT_FAILED};
/// highScore, wasHighScore
inline constexpr Message<std::int64_t, bool> ArcadeScoreRegistered{Id::nS_ARCADE_SCORE_REGISTERED};
/// highScore
inline constexpr Message<std::int64_t> ArcadeHighScore{Id::nS_ARCADE_HIGH_SCORE};

} // namespace quorvel::reply
