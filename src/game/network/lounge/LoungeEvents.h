// One event for each thing that the lounge can report; `MessagePropegator2` offers them to the game.
#pragma once

#include "base/Event.h"
#include "protocol/lounge/CueRecords.h"
#include "protocol/lounge/LeagueRecords.h"
#include "protocol/lounge/LiveEventRecords.h"
#include "protocol/lounge/LoungeProtocol_i.h"
#include "protocol/lounge/PlayerRecords.h"
#include "protocol/lounge/RoomRecords.h"
#include "protocol/lounge/ShopRecords.h"

namespace quorvel {

struct LoungeEvents {
    // The state of the connection.

    /// userProfileID
    static inline Event<std::int64_t> ConnectionOpen;
    /// status
    static inline Event<std::uint8_t> ConnectionStatus;
    /// reason
    static inline Event<std::uint8_t> Disconnect;
    static inline Event<> ConnectionClose;
    static inline Event<> ConnectionError;

    // Login.

    static inline Event<LoginRecord> LoungeLoginOK;
    /// reason
    static inline Event<std::uint8_t> LoungeLoginFailed;
    /// data
    static inline Event<Bytes> EchoReceived;
    static inline Event<> PleaseSentLoginMessage;
    /// millisToMaintenance
    static inline Event<std::int64_t> ScheduledMaintenance;
    static inline Event<PlatformConnectionRecord> ConnectPlatformOK;
    static inline Event<> ConnectPlatformFailed;
    /// serverTimestamp
    static inline Event<std::int64_t> ServerTimestamp;

    // Wallet, shop and daily rewards.

    /// change, currencyID
    static inline Event<std::int32_t, std::int16_t> UpdateWallet;
    static inline Event<std::vector<BalanceRecord>> Wallet;
    /// itemID
    static inline Event<std::int64_t> ItemBought;
    /// reason
    static inline Event<std::uint8_t> BuyItemFailed;
    /// userID, success, currencyIDs, values
    static inline Event<std::int64_t, bool, std::vector<std::int16_t>, std::vector<std::int64_t>> OtherUsersWallet;
    static inline Event<std::vector<ShopOfferRecord>> AddShopOffers;
    /// shopOfferID, cueCaseID, gemAmount, goldAmount
    static inline Event<std::int64_t, std::int64_t, std::int32_t, std::int32_t> BuyShopOfferOK;
    /// shopOfferID, reason
    static inline Event<std::int64_t, std::uint8_t> BuyShopOfferFailed;
    static inline Event<ShopOfferRecord> PeekShopOfferOK;
    /// shopOfferID
    static inline Event<std::int64_t> PeekShopOfferFailed;
    /// goldAmount, gemCost
    static inline Event<std::int32_t, std::int32_t> QuickBuyGoldSuccess;
    /// goldAmount, gemCost, reason
    static inline Event<std::int32_t, std::int32_t, std::uint8_t> QuickBuyGoldFailed;
    static inline Event<std::vector<ShopOfferRecord>> PromotionOffers;
    /// currentRewardIndex, millisUntilNextClaim, rewards
    static inline Event<std::int32_t, std::int64_t, std::vector<DailyRewardRecord>> DailyRewards;
    static inline Event<DailyRewardClaimRecord> ClaimDailyRewardOK;
    /// currentRewardIndex, millisUntilNextClaim
    static inline Event<std::int32_t, std::int64_t> ClaimDailyRewardFailed;

    // Rooms, matchmaking and challenges.

    static inline Event<QuickPlayRecord> LaunchQuickPlay;
    /// userProfileID, reason
    static inline Event<std::int64_t, std::uint8_t> ChallengeDeclined;
    static inline Event<ChallengeRecord> IncomingChallenge;
    /// userProfileID
    static inline Event<std::int64_t> ChallengeAborted;
    /// userProfileID
    static inline Event<std::int64_t> ConfirmChallenge;
    static inline Event<Head2HeadGameRecord> LaunchHead2HeadGame;
    static inline Event<> Head2HeadGameFailed;
    /// success
    static inline Event<bool> CancelQuickPlayResult;
    /// currentServerTime, rooms
    static inline Event<std::int64_t, std::vector<RoomRecord>> RoomList;
    static inline Event<std::vector<RoomProgressRecord>> UserRoomRewardProgression;
    /// reason
    static inline Event<std::uint8_t> QuickPlayDenied;
    /// reason
    static inline Event<std::uint8_t> BotGameStartDenied;
    /// roomID, gemCost
    static inline Event<std::int64_t, std::int32_t> UnlockNextRoomCueCaseOK;
    /// roomID
    static inline Event<std::int64_t> UnlockNextRoomCueCaseFailed;
    /// winnings, rake, botLevel
    static inline Event<std::int32_t, std::int32_t, std::int32_t> BotGameStartOK;

    // Cues and cue cases.

    static inline Event<std::vector<LootBoxRecord>> LootBoxAdded;
    static inline Event<> LootBoxOpened;
    /// optionalLootboxID
    static inline Event<std::string> LootboxAlreadyOpened;
    /// userProfileID
    static inline Event<std::int64_t> RequestPeekEquippedCue;
    /// requestingUserProfileID, equippedCue
    static inline Event<std::int64_t, std::int64_t> ReplyPeekEquippedCue;
    static inline Event<CueStatsRecord> CueStats;
    static inline Event<std::vector<OwnedCueRecord>> CueInventory;
    static inline Event<std::vector<CueCardsRecord>> CueCardInventory;
    static inline Event<CueUpgradeTablesRecord> CueUpgradeTables;
    /// cueCaseIDs
    static inline Event<std::vector<std::int64_t>> FreeCueCaseList;
    /// cueCaseID
    static inline Event<std::int64_t> AddUnclaimedCueCase;
    /// cueCaseID, reason
    static inline Event<std::int64_t, std::uint8_t> OpenCueCaseFailed;
    static inline Event<OpenedCueCaseRecord> OpenCueCaseOK;
    /// cueID, reason
    static inline Event<std::int64_t, std::uint8_t> CueLevelUpFailed;
    static inline Event<CueLevelUpRecord> CueLevelUpOK;
    static inline Event<PeekedCueCaseRecord> PeekCueCaseContentOK;
    /// cueCaseID
    static inline Event<std::int64_t> PeekCueCaseContentFailed;
    static inline Event<FreeCueCaseRecord> ClaimFreeCueCaseOK;
    /// timeTillNextFreeCueCase
    static inline Event<std::int64_t> ClaimFreeCueCaseFailed;

    // Leagues and leaderboards.

    static inline Event<ScoreboardRecord> Leaderboard;
    static inline Event<std::vector<ScoreboardRewardRecord>> LeaderboardRewards;
    /// divisionID, gold, gems, cueCaseID
    static inline Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t> DivisionPromotionReward;
    /// rank, gold, gems, cueCaseID
    static inline Event<std::int32_t, std::int32_t, std::int32_t, std::int64_t> GrandmasterDivisionReward;
    /// fromDivision, toDivision
    static inline Event<std::int64_t, std::int64_t> DivisionDemotion;
    static inline Event<DivisionListRecord> DivisionList;
    /// divisionID, standings
    static inline Event<std::int64_t, std::vector<LeagueStandingRecord>> ChallengerLeaderboardOK;
    /// divisionID
    static inline Event<std::int64_t> ChallengerLeaderboardFailed;
    /// divisionID, standings
    static inline Event<std::int64_t, std::vector<LeagueStandingRecord>> MasterLeaderboardOK;
    /// divisionID
    static inline Event<std::int64_t> MasterLeaderboardFailed;
    /// cycle, standings
    static inline Event<std::int32_t, std::vector<LeagueStandingRecord>> TopLeaderboard;
    /// divisionID, leaderboardName
    static inline Event<std::int64_t, std::string> LeagueInfo;
    /// fromDivision, toDivision
    static inline Event<std::int64_t, std::int64_t> DivisionPromotion;

    // Friends, profiles and names.

    /// friends, userStatuses
    static inline Event<UserListRecord, Bytes> FriendsList;
    /// userID, status
    static inline Event<std::int64_t, std::uint8_t> UserStatus;
    /// platformID, externalIDs, internalIDs
    static inline Event<std::int16_t, std::vector<std::string>, std::vector<std::int64_t>> ExternalFriendsAdded;
    static inline Event<UserProfileRecord> UserProfile;
    /// userProfileID
    static inline Event<std::int64_t> UserProfileFailed;
    /// users, levels, progressions
    static inline Event<UserListRecord, std::vector<std::int32_t>, std::vector<std::int32_t>> RandomUsers;
    static inline Event<std::vector<MapUserRecord>> AddMapUsers;
    /// internalIDs
    static inline Event<std::vector<std::int64_t>> RemoveMapUsers;
    /// newXP, deltaCoins, gameID
    static inline Event<std::int32_t, std::int32_t, std::int64_t> UpdateXP;
    static inline Event<std::vector<UserRecord>> CityMapUsers;
    static inline Event<FriendChangeRecord> AddedOrRemovedAsFriendNotification;
    /// totalGoldWon
    static inline Event<std::int64_t> TotalGoldWon;
    /// result, nameChangeCounter
    static inline Event<std::uint8_t, std::int32_t> ChangeDisplayNameResult;
    /// name, alreadyTaken
    static inline Event<std::string, bool> DisplayNameAlreadyTaken;

    // Live events, ladders, lucky shot and arcade.

    static inline Event<RewardSetRecord> RewardSet;
    static inline Event<LuckyShotLevelRecord> LuckyshotLevelData;
    /// ladderName, entries
    static inline Event<std::string, std::vector<LadderEntryRecord>> Ladder;
    /// ladderName, newScore, rank
    static inline Event<std::string, std::int32_t, std::int32_t> AddLadderScoreDone;
    static inline Event<LadderStandingRecord> LadderScoreAndRank;
    /// result
    static inline Event<bool> LiveEventLeaderboardStartResult;
    /// ladderName, canReplay, replayCost, replayFromStreak
    static inline Event<std::string, bool, std::int32_t, std::int32_t> LiveEventLeaderboardBotResultReply;
    /// ladderName, potSize
    static inline Event<std::string, std::int32_t> PotSize;
    static inline Event<TournamentRecord> LiveEventTournamentInfo;
    static inline Event<> LiveEventTournamentInfoRemoved;
    static inline Event<std::vector<TournamentResultRecord>> LiveEventTournamentInbox;
    /// success
    static inline Event<bool> ClaimLiveEventTournamentInboxWinnings;
    /// discordTournamentToken, millisUntilClosure
    static inline Event<std::string, std::int64_t> ValidateDiscordTournamentSuccess;
    /// errorCode
    static inline Event<std::uint8_t> ValidateDiscordTournamentFailed;
    /// highScore, wasHighScore
    static inline Event<std::int64_t, bool> ArcadeScoreRegistered;
    /// highScore
    static inline Event<std::int64_t> ArcadeHighScore;

    /// level, goldBonus, gemBonus
    static inline Event<std::int32_t, std::int32_t, std::int32_t> Level;

    // No message of the current protocol raises these.

    static inline Event<> ReconnectInitiated;
    /// alreadyClaimed
    static inline Event<bool> HasClaimedFreeBronzeTournamentTicket;
    /// millisTillNextFreeClaim
    static inline Event<std::int64_t> MillisTillNextFreeLuckyShot;
    /// freeLuckyCoins, paidLuckyCoins
    static inline Event<std::int32_t, std::int32_t> UpdateNumberOfLuckyCoins;
    /// playGranted
    static inline Event<bool> LuckyShotPlayResult;
    static inline Event<> FreeNineBallSinglePlayGranted;
    /// secondsTillNextFreePlay
    static inline Event<std::int32_t> FreeNineBallSinglePlayDenied;
    /// remainingPaidTries
    static inline Event<std::int32_t> PaidNineBallSinglePlayGranted;
    static inline Event<> PaidNineBallSinglePlayDenied;
    /// rewards, freeRewardScoreIntervals, premiumRewardScoreIntervals
    static inline Event<RewardSetRecord, std::vector<std::int32_t>, std::vector<std::int32_t>> NineBallRewardSet;
    /// score, rack
    static inline Event<std::int32_t, std::int32_t> NineBallSingleHighScore;
    /// initialTime, bonusTimeWindow, rackBonusTime, scorePerBall
    static inline Event<std::int32_t, std::int32_t, std::vector<std::int32_t>, std::int32_t> NineBallSingleConfig;
};

} // namespace quorvel
