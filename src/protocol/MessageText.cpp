/*
 * Turns protocol messages into readable text. The two describe functions give the bytes in hex,
 * except for ids on the secret list of their protocol, where only id and size appear.
 * bytesToString consults no such list: it prints the bytes and adds the name that wordToMessage
 * finds in the table. Both paths rely on messageId to read the id and still give the hex when it
 * yields none.
 */
#include "protocol/MessageText.h"

#include "protocol/encoding/Message.h"
#include "protocol/encoding/StringUtil.h"
#include "protocol/lounge/LoungeProtocol_i.h"
#include "protocol/match/NineBallProtocol_i.h"

#include <fmt/format.h>

namespace quorvel {
namespace {

using Lounge = LoungeProtocol_i;
using Match = NineBallProtocol_i;

// These hold a token, a matching key or an external id, which for a guest is the credential itself.
constexpr std::array secretLoungeMessages{
    Lounge::nS_LAUNCH_QUICK_PLAY_GAME,
    Lounge::nS_MESSAGE_FROM_GAME_SERVER,
    Lounge::nS_FRIENDS_LIST,
    Lounge::nS_INCOMING_CHALLENGE,
    Lounge::nS_LAUNCH_HEAD2HEAD_GAME,
    Lounge::nS_BATCH_EXTERNAL_FRIENDS_ADDED,
    Lounge::nS_USER_PROFILE_OK,
    Lounge::nS_RANDOM_USERS,
    Lounge::nS_ADD_MAP_USERS,
    Lounge::nS_LEADERBOARD,
    Lounge::nS_CITY_MAP_USERS,
    Lounge::nS_ADD_FRIEND_VIA_INVITE_INSTALLATION,
    Lounge::nS_ADDED_OR_REMOVED_AS_FRIEND_NOTIFICATION,
    Lounge::nS_LADDER,
    Lounge::nS_VALIDATE_DISCORD_TOURNAMENT_SUCCESS,
};
// describeMatchMessage checks this list alone, so a match message that carries a credential has to
// be entered here; the lounge list has no effect on it.
constexpr std::array secretMatchMessages{Match::nS_GAME_JOINED, Match::nS_UPDATE_PLAYER_STATUS,
                                         Match::nS_OPPONENT_FOREFIT};

// The name points to a string literal, so entries own nothing and the table can be built at
// compile time.
struct MessageName {
    int id;
    const char* name;
};

// Ids run from 200 to 297 without 217 and 218, so the position does not follow from the id: 219
// stands at index 17, not 19. The numbers and names are written out rather than taken from the
// protocol's constants, so a change there must be repeated here.
constexpr auto messageNames = std::to_array<MessageName>({
    {200, "nS_LOGIN_OK"},
    {201, "nS_LOGIN_DENIED"},
    {202, "nS_RESYNCH"},
    {203, "nS_HEARTBEAT"},
    {204, "nS_ECHO"},
    {205, "nS_LAUNCH_QUICK_PLAY_GAME"},
    {206, "nS_MESSAGE_FROM_GAME_SERVER"},
    {207, "nS_JOIN_TOURNAMENT_DENIED"},
    {208, "nS_FAILED_TO_START_TOURNAMENT"},
    {209, "nS_UPDATE_TOURNAMENT_FILL_PROGRESS"},
    {210, "nS_REMOVAL_FROM_TOURNAMENT_RESULT"},
    {211, "nS_TOURNAMENT_STARTED"},
    {212, "nS_UPDATE_TOURNAMENT_GAME"},
    {213, "nS_TOURNAMENT_OVER"},
    {214, "nS_LAUNCH_TOURNAMENT_MATCH"},
    {215, "nS_UPDATE_WALLET"},
    {216, "nS_WALLET"},
    {219, "nS_COIN_BONUS_DENIED"},
    {220, "nS_COIN_BONUS_RECEIVED"},
    {221, "nS_FRIENDS_LIST"},
    {222, "nS_UPDATE_USER_STATUS"},
    {223, "nS_CHALLENGE_DECLINED"},
    {224, "nS_INCOMING_CHALLENGE"},
    {225, "nS_CHALLENGE_ABORTED"},
    {226, "nS_CONFIRM_CHALLENGE"},
    {227, "nS_LAUNCH_HEAD2HEAD_GAME"},
    {228, "nS_HEAD2HEAD_GAME_FAILED"},
    {229, "nS_BATCH_EXTERNAL_FRIENDS_ADDED"},
    {230, "nS_ITEM_BOUGHT"},
    {231, "nS_BUY_ITEM_FAILED"},
    {232, "nS_USER_PROFILE_OK"},
    {233, "nS_USER_PROFILE_FAILED"},
    {234, "nS_SCHEDULED_MAINTENANCE"},
    {235, "nS_UNIQUE_FACEBOOK_ID_CREATED"},
    {236, "nS_FACEBOOK_PAYMENT_FULFILLED"},
    {237, "nS_FACEBOOK_PAYMENT_CHARGEBACK"},
    {238, "nS_FACEBOOK_PAYMENT_FAILURE"},
    {239, "nS_RANDOM_USERS"},
    {240, "nS_CANCEL_QUICK_PLAY_RESULT"},
    {241, "nS_CONNECT_PLATFORM_OK"},
    {242, "nS_CONNECT_PLATFORM_FAILED"},
    {243, "nS_ADD_MAP_USERS"},
    {244, "nS_REMOVE_MAP_USERS"},
    {245, "nS_LEADERBOARD"},
    {246, "nS_SET_ACTIVE_LEADERBOARD"},
    {247, "nS_QUEST_PLAY_DENIED"},
    {248, "nS_QUEST_PLAY_GRANTED"},
    {249, "nLEADERBOARD_REWARDS"},
    {250, "nS_LEGENDARY_TOURNAMENT_TICKET"},
    {251, "nS_UPDATE_XP"},
    {252, "nS_SPIN_UP"},
    {253, "nS_OTHER_USERS_WALLET"},
    {254, "nS_CASH_BONUS_DENIED"},
    {255, "nS_CASH_BONUS_RECEIVED"},
    {256, "nS_SPINNING_WHEEL_DENIED"},
    {257, "nS_SPINNING_WHEEL_GRANTED"},
    {258, "nS_PEEK_USER_STATUS"},
    {259, "nS_ROLL_SPINNING_WHEEL_GRANTED"},
    {260, "nS_ROLL_SPINNING_WHEEL_DENIED"},
    {261, "nS_UPDATE_MILLIS_TILL_NEXT_SPIN"},
    {262, "nS_CITY_MAP_USERS"},
    {263, "nS_ADD_FRIEND_VIA_INVITE_INSTALLATION"},
    {264, "nS_HAS_CLAIMED_FREE_BRONZE_TOURNAMENT_TICKET"},
    {265, "nS_LEVEL_UP_REAWARDS"},
    {266, "nS_ADDED_OR_REMOVED_AS_FRIEND_NOTIFICATION"},
    {267, "nS_SET_LOCATION_TROPHY_CONFIG"},
    {268, "nS_UPDATE_LOCATION_TROPHY_COUNTER"},
    {269, "nS_LOOTBOX_ADDED"},
    {270, "nS_UPDATE_PAID_QUEST_TRIES"},
    {271, "nS_LOOTBOX_OPENED"},
    {272, "nS_REWARD_SET"},
    {273, "nS_LUCKSHOT_LEVEL_DATA"},
    {274, "nS_SET_MILLIS_UNTIL_NEXT_FREE_LUCKY_SHOT"},
    {275, "nS_UPDATE_NUMBER_OF_LUCK_SHOT_TICKETS"},
    {276, "nS_LUCKY_SHOT_PLAY_RESULT"},
    {277, "nS_SERVER_TIMESTAMP"},
    {278, "cS_LOOTBOX_ALREADY_OPENED"},
    {279, "nS_FREE_9BALL_SINGLE_PLAY_GRANTED"},
    {280, "nS_FREE_9BALL_SINGLE_PLAY_DENIED"},
    {281, "nS_PAID_9BALL_SINGLE_PLAY_GRANTED"},
    {282, "nS_PAID_9BALL_SINGLE_PLAY_DENIED"},
    {283, "nS_9BALL_SINGLE_CONFIG"},
    {284, "nS_9BALL_SINGLE_REWARD_SET"},
    {285, "nS_9BALL_SINGLE_HISCORE"},
    {286, "nS_SPIN_WHEEL_CONFIG"},
    {287, "nS_REQUEST_PEEK_EQUIPPED_CUE"},
    {288, "nS_REPLY_PEEK_EQUIPPED_CUE"},
    {289, "nS_LADDER"},
    {290, "nS_ADD_LADDER_SCORE_DONE"},
    {291, "nS_LADDER_SCORE_AND_RANK"},
    {292, "S_LIVE_EVENT_LEADERBOARD_START_RESULT"},
    {293, "nS_LIVE_EVENT_LEADERBOARD_BOT_RESULT_REPLY"},
    {294, "nS_POT_SIZE"},
    {295, "nS_LIVE_EVENT_TOURNAMENT_INFO"},
    {296, "nS_LIVE_EVENT_TOURNAMENT_INBOX"},
    {297, "nS_CLAIM_LIVE_EVENT_TOURNAMENT_INBOX_WINNINGS_STATUS"},
});

// A listed id of 205 in a message of 40 bytes gives "(id 205, 40 bytes)", which shows nothing of
// the content. The list comes in as a span, so both protocols share this code although their lists
// differ in length.
std::string describe(ByteView message, std::span<const std::int16_t> secretIds) {
    const auto id = messageId(message);
    // The id is tested first, because an empty result must not be dereferenced; such a message
    // matches no list and goes on to the hex form.
    if (id && std::ranges::find(secretIds, *id) != secretIds.end())
        return fmt::format("(id {}, {} bytes)", *id, message.size());
    return network::util::StringUtil::byteArrayToDelimitedHexString(message);
}

} // namespace

// The caller has to know the protocol: nothing here can tell from the bytes whether a message
// belongs to the lounge or to a match, and the wrong function would apply the wrong list.
std::string describeLoungeMessage(ByteView message) {
    return describe(message, secretLoungeMessages);
}

std::string describeMatchMessage(ByteView message) {
    return describe(message, secretMatchMessages);
}

// Searches the table from the start, which needs no order among the entries. The result is never
// empty: an id without an entry, such as 217, gives "UNKNOWN FOR ID: 217".
std::string wordToMessage(int id) {
    for (const MessageName& entry : messageNames) {
        if (entry.id == id)
            return entry.name;
    }
    return fmt::format("UNKNOWN FOR ID: {}", id);
}

std::string bytesToString(ByteView message) {
    // The format applies to each joined element, so the bytes 0, 205 and 10 become "00,CD,0A".
    std::string text = fmt::format("{:02X}", fmt::join(message, ","));
    if (const auto id = messageId(message)) {
        // The id is read as unsigned, so one of -1 is shown and looked up as 65535. For 205 the
        // text ends in " (205: nS_LAUNCH_QUICK_PLAY_GAME)".
        const auto word = static_cast<std::uint16_t>(*id);
        text += fmt::format(" ({}: {})", word, wordToMessage(word));
    }
    return text;
}

} // namespace quorvel
