/*
 * Turns one lounge message into a call on its receiver. decodeLoungeMessage checks that the
 * message starts with a short, lets a MessageRouter take that as the reply id, checks the first
 * field of three replies, and then offers the router to each group of routes. Most replies raise a
 * LoungeEvents event directly; those that also change a model go to the callback, and match
 * messages go to the codec. No state is kept between messages, and standard exceptions end in the
 * log here.
 */
#include "game/network/lounge/LoungeDecoder.h"

#include "game/network/MessageRouter.h"
#include "game/network/lounge/LoungeCommunicatorCallback_i.h"
#include "game/network/lounge/LoungeEvents.h"
#include "game/network/lounge/LoungeRequests.h"
#include "game/network/match/GameCommunicator_i.h"
#include "protocol/MessageText.h"
#include "protocol/lounge/Replies.h"

#include <fmt/core.h>

namespace quorvel {
namespace {

using Callback = LoungeCommunicatorCallback_i;
using Hub = LoungeEvents;
using network::util::BinaryMessageRebuilder;

// Wraps an event so that a log line precedes it. The parameter types come from the event, so the
// wrapper takes just what the event takes. The line is written first and is there even if a
// listener throws.
template <class... Args>
auto afterLogging(LogLevel level, const char* line, const Event<Args...>& event) {
    // The event is held by reference and the text by pointer, so both must outlive the handler;
    // the events in LoungeEvents and string literals do.
    return [level, line, &event](const Args&... args) {
        Log::write(level, line);
        event(args...);
    };
}

// Wraps a handler so that its exception is logged as a fault under the reply's name and goes no
// further. Only the handler's own failure is caught: the value is already decoded when it arrives,
// so a reading error goes to the catch in decodeLoungeMessage. It suits replies that decode to a
// single value.
template <class Handler>
auto logFailureOf(const char* name, Handler handler) {
    return [name, handler](const auto& value) {
        try {
            handler(value);
        } catch (const std::exception& failure) {
            Log::fault(fmt::format("ERROR Exception while doing callback for {}(): {}", name, failure.what()));
        }
    };
}

void launchQuickPlay(const QuickPlayRecord& match) {
    // The avatar and division are logged only when the match says that it has them; the event is
    // raised either way.
    if (match.hasAvatar)
        Log::info(fmt::format("### AVATAR: {} DIVISION: {}", match.opponentAvatarID, match.opponentDivisionID));
    Hub::LaunchQuickPlay(match);
}

void userProfile(const UserProfileRecord& profile) {
    Log::info(fmt::format("UserProfile received for ID: {} and DisplayName is: {}", profile.userProfileID,
                          profile.displayName));
    Hub::UserProfile(profile);
}

void addedOrRemovedAsFriendNotification(const FriendChangeRecord& change) {
    Log::info(fmt::format("addedOrRemoved notification: user: {} platform: {} name: {} add: {}", change.userID,
                          change.platformID, change.displayName, change.added));
    Hub::AddedOrRemovedAsFriendNotification(change);
}

void rewardSet(const RewardSetRecord& set) {
    // The flag is part of the loop condition, so an empty set logs nothing but still raises its
    // event below. Two rings with 2 and 1 boxes give 8 lines: one for each ring and two for each
    // box.
    for (std::size_t i = 0; set.hasAnyData && i < set.premiumRings.size(); ++i) {
        const auto& boxes = set.premiumRings[i].lootBoxes;
        Log::info(fmt::format("#Premium lootboxes: {}", boxes.size()));
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            Log::info(fmt::format("->anPremiumLootBoxes[{}][ {}]: {}", i, j, boxes[j].itemID));
            Log::info(fmt::format("->anPremiumLootBoxesAmount[{}][ {}]: {}", i, j, boxes[j].amount));
        }
    }
    Hub::RewardSet(set);
}

// One reply serves two events: a notice without a tournament means that it has gone. The early
// return keeps the tournament's fields from being read in that case.
void liveEventTournamentInfo(const TournamentNoticeRecord& notice) {
    if (!notice.present) {
        Hub::LiveEventTournamentInfoRemoved();
        return;
    }
    Log::info("liveEventTournamentInfo: " + notice.tournament.ladderName);
    Hub::LiveEventTournamentInfo(notice.tournament);
}

// The routes that set up a session, and the one that passes on match messages. Three of them are
// wrapped by logFailureOf, so that a failing listener is logged by name.
void routeLoginReplies(MessageRouter& router, const LoungeReceivers& to) {
    router.on(reply::LoungeLoginOK,
              logFailureOf("loungeLoginOK", [&](const LoginRecord& login) { to.callback.loungeLoginOK(login); }));
    // std::cref makes the wrapper keep a reference to the event; passed plainly, the event itself
    // would be copied into it.
    router.on(reply::LoungeLoginFailed, logFailureOf("loungeLoginFailed", std::cref(Hub::LoungeLoginFailed)));
    // Each heartbeat of the lounge is answered with one. The call is virtual, so
    // LoungeCommunicator's version runs and also calls process, which returns at once because this
    // message is still being handled.
    router.on(reply::Heartbeat, &to.requests, &LoungeRequests::sendHeartbeat);
    router.on(reply::EchoReceived, logFailureOf("echoReceived", std::cref(Hub::EchoReceived)));
    // The string that comes first is ignored. The bytes are a complete message of the match
    // protocol, which the codec decodes itself.
    router.on(reply::MessageFromGameServer, [&](const std::string&, const Bytes& message) {
        if (to.codec)
            to.codec->handleMessage(message);
    });
    router.on(reply::PleaseSentLoginMessage, Hub::PleaseSentLoginMessage);
    router.on(reply::ScheduledMaintenance, Hub::ScheduledMaintenance);
    router.on(reply::ConnectPlatformOK, Hub::ConnectPlatformOK);
    router.on(reply::ConnectPlatformFailed, Hub::ConnectPlatformFailed);
    router.on(reply::ServerTimestamp, Hub::ServerTimestamp);
}

// The two wallet replies and the claimed daily reward go to the callback, because balances have to
// change along with the event. Routed straight to the event, they would leave the model behind.
// The failures change nothing there and are only raised.
void routeShopReplies(MessageRouter& router, const LoungeReceivers& to) {
    router.on(reply::UpdateWallet, &to.callback, &Callback::updateWallet);
    router.on(reply::Wallet, &to.callback, &Callback::wallet);
    router.on(reply::ItemBought, Hub::ItemBought);
    router.on(reply::BuyItemFailed, Hub::BuyItemFailed);
    router.on(reply::OtherUsersWallet, afterLogging(LogLevel::Info, "otherUsersWallet", Hub::OtherUsersWallet));
    router.on(reply::AddShopOffers, Hub::AddShopOffers);
    router.on(reply::BuyShopOfferOK, afterLogging(LogLevel::Info, "buyShopOfferOK", Hub::BuyShopOfferOK));
    router.on(reply::BuyShopOfferFailed, afterLogging(LogLevel::Info, "buyShopOfferFailed", Hub::BuyShopOfferFailed));
    router.on(reply::PeekShopOfferOK, Hub::PeekShopOfferOK);
    router.on(reply::PeekShopOfferFailed, Hub::PeekShopOfferFailed);
    router.on(reply::QuickBuyGoldSuccess, Hub::QuickBuyGoldSuccess);
    router.on(reply::QuickBuyGoldFailed, Hub::QuickBuyGoldFailed);
    router.on(reply::PromotionOffers, Hub::PromotionOffers);
    router.on(reply::DailyRewards, Hub::DailyRewards);
    router.on(reply::ClaimDailyRewardOK, &to.callback, &Callback::claimDailyRewardOK);
    router.on(reply::ClaimDailyRewardFailed, Hub::ClaimDailyRewardFailed);
}

// These routes need no receivers, since each one ends in an event. A throwing listener of
// LaunchQuickPlay is logged by name; one of the others ends in the general catch, which logs the
// whole message.
void routeRoomReplies(MessageRouter& router) {
    router.on(reply::LaunchQuickPlay, logFailureOf("launchQuickPlay", launchQuickPlay));
    router.on(reply::ChallengeDeclined, Hub::ChallengeDeclined);
    router.on(reply::IncomingChallenge, Hub::IncomingChallenge);
    router.on(reply::ChallengeAborted, Hub::ChallengeAborted);
    router.on(reply::ConfirmChallenge, Hub::ConfirmChallenge);
    router.on(reply::LaunchHead2HeadGame, Hub::LaunchHead2HeadGame);
    router.on(reply::Head2HeadGameFailed, Hub::Head2HeadGameFailed);
    router.on(reply::CancelQuickPlayResult, Hub::CancelQuickPlayResult);
    router.on(reply::RoomList, Hub::RoomList);
    router.on(reply::UserRoomRewardProgression, Hub::UserRoomRewardProgression);
    router.on(reply::QuickPlayDenied, Hub::QuickPlayDenied);
    router.on(reply::BotGameStartDenied, Hub::BotGameStartDenied);
    router.on(reply::UnlockNextRoomCueCaseOK, Hub::UnlockNextRoomCueCaseOK);
    router.on(reply::UnlockNextRoomCueCaseFailed, Hub::UnlockNextRoomCueCaseFailed);
    router.on(reply::BotGameStartOK, Hub::BotGameStartOK);
}

// Only a successful level-up goes to the callback, as it alone changes a model here. Its refusal,
// and the replies about cases and loot boxes, are raised as events.
void routeCueReplies(MessageRouter& router, const LoungeReceivers& to) {
    router.on(reply::LootBoxAdded, afterLogging(LogLevel::Error, "lootBoxAdded", Hub::LootBoxAdded));
    router.on(reply::LootBoxOpened, Hub::LootBoxOpened);
    router.on(reply::LootboxAlreadyOpened, Hub::LootboxAlreadyOpened);
    router.on(reply::RequestPeekEquippedCue, Hub::RequestPeekEquippedCue);
    router.on(reply::ReplyPeekEquippedCue, Hub::ReplyPeekEquippedCue);
    router.on(reply::CueStats, Hub::CueStats);
    router.on(reply::CueInventory, Hub::CueInventory);
    router.on(reply::CueCardInventory, Hub::CueCardInventory);
    router.on(reply::CueUpgradeTables, Hub::CueUpgradeTables);
    router.on(reply::FreeCueCaseList, Hub::FreeCueCaseList);
    router.on(reply::AddUnclaimedCueCase,
              afterLogging(LogLevel::Info, "AddUnclaimedCueCase", Hub::AddUnclaimedCueCase));
    router.on(reply::OpenCueCaseFailed, Hub::OpenCueCaseFailed);
    router.on(reply::OpenCueCaseOK, Hub::OpenCueCaseOK);
    router.on(reply::CueLevelUpFailed, Hub::CueLevelUpFailed);
    router.on(reply::CueLevelUpOK, &to.callback, &Callback::cueLevelUpOK);
    router.on(reply::PeekCueCaseContentOK, Hub::PeekCueCaseContentOK);
    router.on(reply::PeekCueCaseContentFailed, Hub::PeekCueCaseContentFailed);
    router.on(reply::ClaimFreeCueCaseOK, Hub::ClaimFreeCueCaseOK);
    router.on(reply::ClaimFreeCueCaseFailed, Hub::ClaimFreeCueCaseFailed);
}

// Plain forwarding: each event must accept the fields that its reply decodes to, so changing a
// reply's fields means changing the event and its listeners too.
void routeLeagueReplies(MessageRouter& router) {
    router.on(reply::Leaderboard, Hub::Leaderboard);
    router.on(reply::LeaderboardRewards, Hub::LeaderboardRewards);
    router.on(reply::DivisionPromotionReward, Hub::DivisionPromotionReward);
    router.on(reply::GrandmasterDivisionReward, Hub::GrandmasterDivisionReward);
    router.on(reply::DivisionDemotion, Hub::DivisionDemotion);
    router.on(reply::DivisionList, Hub::DivisionList);
    router.on(reply::ChallengerLeaderboardOK, Hub::ChallengerLeaderboardOK);
    router.on(reply::ChallengerLeaderboardFailed, Hub::ChallengerLeaderboardFailed);
    router.on(reply::MasterLeaderboardOK, Hub::MasterLeaderboardOK);
    router.on(reply::MasterLeaderboardFailed, Hub::MasterLeaderboardFailed);
    router.on(reply::TopLeaderboard, Hub::TopLeaderboard);
    router.on(reply::LeagueInfo, Hub::LeagueInfo);
    router.on(reply::DivisionPromotion, Hub::DivisionPromotion);
}

// Friends, profiles, map users and display names. Adding a friend goes through the callback
// because it changes a model; the notice that somebody else added or removed the player is logged
// and raised.
void routePlayerReplies(MessageRouter& router, const LoungeReceivers& to) {
    router.on(reply::FriendsList, Hub::FriendsList);
    router.on(reply::UserStatus, Hub::UserStatus);
    router.on(reply::ExternalFriendsAdded, Hub::ExternalFriendsAdded);
    router.on(reply::UserProfile, userProfile);
    router.on(reply::UserProfileFailed, Hub::UserProfileFailed);
    router.on(reply::RandomUsers, Hub::RandomUsers);
    router.on(reply::AddMapUsers, Hub::AddMapUsers);
    router.on(reply::RemoveMapUsers, Hub::RemoveMapUsers);
    router.on(reply::UpdateXP, Hub::UpdateXP);
    // The names differ here: the level-up rewards arrive as the event Level.
    router.on(reply::LevelUpRewards, Hub::Level);
    // Raises the same event as UserStatus above, so a listener cannot tell a peeked status from an
    // ordinary one.
    router.on(reply::PeekedUserStatus, Hub::UserStatus);
    router.on(reply::CityMapUsers, Hub::CityMapUsers);
    router.on(reply::AddFriend, &to.callback, &Callback::addFriend);
    router.on(reply::AddedOrRemovedAsFriendNotification, addedOrRemovedAsFriendNotification);
    router.on(reply::TotalGoldWon, Hub::TotalGoldWon);
    router.on(reply::ChangeDisplayNameResult,
              afterLogging(LogLevel::Info, "changeDisplayNameResult", Hub::ChangeDisplayNameResult));
    router.on(reply::DisplayNameAlreadyTaken, Hub::DisplayNameAlreadyTaken);
}

// Rewards, ladders, tournaments and arcade scores. RewardSet and LiveEventTournamentInfo pass
// through the functions above, which log them and, for the tournament, choose between two events.
void routeLiveEventReplies(MessageRouter& router) {
    router.on(reply::RewardSet, rewardSet);
    router.on(reply::LuckyshotLevelData, Hub::LuckyshotLevelData);
    router.on(reply::Ladder, Hub::Ladder);
    router.on(reply::AddLadderScoreDone, Hub::AddLadderScoreDone);
    router.on(reply::LadderScoreAndRank, afterLogging(LogLevel::Error, "ladderScoreAndRank", Hub::LadderScoreAndRank));
    router.on(reply::LiveEventLeaderboardStartResult, Hub::LiveEventLeaderboardStartResult);
    router.on(reply::LiveEventLeaderboardBotResultReply, Hub::LiveEventLeaderboardBotResultReply);
    router.on(reply::PotSize, Hub::PotSize);
    router.on(reply::LiveEventTournamentInfo, liveEventTournamentInfo);
    router.on(reply::LiveEventTournamentInbox, Hub::LiveEventTournamentInbox);
    router.on(reply::ClaimLiveEventTournamentInboxWinnings, Hub::ClaimLiveEventTournamentInboxWinnings);
    router.on(reply::ValidateDiscordTournamentSuccess, Hub::ValidateDiscordTournamentSuccess);
    router.on(reply::ValidateDiscordTournamentFailed, Hub::ValidateDiscordTournamentFailed);
    router.on(reply::ArcadeScoreRegistered, Hub::ArcadeScoreRegistered);
    router.on(reply::ArcadeHighScore, Hub::ArcadeHighScore);
}

// Compares the type of the next value without consuming it, so the reader can still read that
// value afterwards. On a mismatch it logs the complaint, the type found and the whole message, and
// returns false for the caller to drop the message.
bool nextValueIs(network::util::TypeTag expected, const BinaryMessageRebuilder& reader, const char* complaint,
                 ByteView message) {
    const std::uint8_t found = reader.peekNextMessageType();
    if (found != expected) {
        Log::info(fmt::format("ERROR {}, instead it was: {}. Entire message was: {}", complaint,
                              BinaryMessageRebuilder::getTypeAsString(found), describeLoungeMessage(message)));
    }
    return found == expected;
}

// Has to run before the routes, while the router's reader still stands at the first field after
// the id. A login reply whose name is not a string is logged and dropped, so neither LoungeLoginOK
// nor LoungeLoginFailed is raised. Other replies pass unchecked and depend on the reading in their
// route.
bool firstFieldFits(MessageRouter& router, ByteView message) {
    using namespace network::util;
    switch (router.id()) {
    case reply::LoungeLoginOK.id:
        return nextValueIs(nARG_TYPE_STRING, router.reader(), "On LOGIN_OK displayname was not a String", message);
    case reply::LoungeLoginFailed.id:
        return nextValueIs(nARG_TYPE_BYTE, router.reader(), "Login denied reason was not a byte", message);
    case reply::EchoReceived.id:
        return nextValueIs(nARG_TYPE_BYTE_ARRAY, router.reader(), "On ECHO data was not an array of bytes", message);
    default:
        return true;
    }
}

} // namespace

void decodeLoungeMessage(ByteView message, const LoungeReceivers& receivers) {
    try {
        // Checked on a reader of its own, so that the router below starts again at the first
        // value. It comes first because the router takes its id from that value.
        if (!nextValueIs(network::util::nARG_TYPE_SHORT, BinaryMessageRebuilder(message),
                         "First message argument was not a short", message))
            return;
        MessageRouter router(message);
        if (!firstFieldFits(router, message))
            return;

        // Every group is offered the message, even after one has matched. A new reply needs a line
        // in one of them; an id that none of them knows passes through without a report from this
        // function.
        routeLoginReplies(router, receivers);
        routeShopReplies(router, receivers);
        routeRoomReplies(router);
        routeCueReplies(router, receivers);
        routeLeagueReplies(router);
        routePlayerReplies(router, receivers);
        routeLiveEventReplies(router);
    } catch (const std::exception& failure) {
        // Reached by malformed fields and by throwing listeners that have no wrapper of their own.
        // The message is dropped and the next one is handled as usual.
        Log::info(fmt::format("ERROR Exception caught while LoungeCommunicator was parsing message from Server. "
                              "Message was: {} and exception was: {}",
                              describeLoungeMessage(message), failure.what()));
        // The full message stays at Info, while this short line takes its level from the kind of
        // failure.
        Log::write(logLevelOf(failure), fmt::format("Exception {}", failure.what()));
    }
}

} // namespace quorvel
