// The message ids and codes of the match protocol, which serves every rule set.
#pragma once

#include <cstdint>

namespace quorvel {

// Shared numbers for both directions of the match protocol. The prefix nC_ marks ids used by
// match_request and nS_ those used by match_reply; the remaining constants are values carried
// inside messages.
struct NineBallProtocol_i {
    static constexpr std::int32_t nPROTOCOL_VERSION = 1;

    // Client ids run from 100 to 112 and overlap the server's. For example, 101 is a break outcome
    // from a client but a joined game from the server, so an id can be decoded only when the
    // direction is known.
    static constexpr std::int16_t nC_JOIN_GAME = 100;
    static constexpr std::int16_t nC_BREAK_OUTCOME = 101;
    static constexpr std::int16_t nC_AIM_EVENT = 102;
    static constexpr std::int16_t nC_SHOT_TAKEN = 103;
    static constexpr std::int16_t nC_SHOT_OUTCOME = 104;
    static constexpr std::int16_t nC_PLAY_AGAIN = 105;
    static constexpr std::int16_t nC_EXIT_GAME = 106;
    static constexpr std::int16_t nC_PACKED_AIM_EVENT = 107;
    static constexpr std::int16_t nC_CANNED_CHAT = 108;
    static constexpr std::int16_t nC_PLAYER_SKIN = 109;
    static constexpr std::int16_t nC_APPLICATION_PAUSE = 110;
    static constexpr std::int16_t nC_SET_CUE_IN_USE = 111;
    static constexpr std::int16_t nC_GAME_HEARTBEAT = 112;

    // Server ids start at 101 and are a separate numbering: the same action often has another
    // number, such as a heartbeat with 112 from the client and 130 from the server.
    static constexpr std::int16_t nS_GAME_JOINED = 101;
    static constexpr std::int16_t nS_JOIN_GAME_REJECTED = 102;
    static constexpr std::int16_t nS_UPDATE_PLAYER_STATUS = 103;
    static constexpr std::int16_t nS_GET_READY = 104;
    static constexpr std::int16_t nS_BREAK = 105;
    static constexpr std::int16_t nS_BREAK_TIMEOUT = 106;
    static constexpr std::int16_t nS_TAKE_SHOT = 107;
    static constexpr std::int16_t nS_TAKE_SHOT_TIMEOUT = 108;
    static constexpr std::int16_t nS_AIM_EVENT = 109;
    static constexpr std::int16_t nS_SHOT_TAKEN = 110;
    static constexpr std::int16_t nS_SERVER_IS_SIMULATING_OUTCOME = 111;
    static constexpr std::int16_t nS_GAME_OVER = 112;
    static constexpr std::int16_t nS_WANNA_PLAY_AGAIN = 113;
    static constexpr std::int16_t nS_CLOSING_GAMESLOT = 114;
    static constexpr std::int16_t nS_SET_PLAY_AGAIN_STATUS = 115;
    static constexpr std::int16_t nS_SERVER_SIMULATION_OUTCOME = 116;
    static constexpr std::int16_t nS_PACKED_AIM_EVENT = 117;
    static constexpr std::int16_t nS_UPDATE_GAME_TIMERS = 118;
    // The numbers jump from 118 to 121 here, and 125 is skipped below. Each value is written out,
    // so adding or removing a constant does not shift the others.
    static constexpr std::int16_t nS_OPPONENT_FOREFIT = 121;
    static constexpr std::int16_t nS_CANNED_CHAT = 122;
    static constexpr std::int16_t nS_PLAYER_SKIN = 123;
    static constexpr std::int16_t nS_XP_ADDED = 124;
    static constexpr std::int16_t nS_APPLICATION_PAUSE = 126;
    static constexpr std::int16_t nS_RESYNCH_TABLE_UPDATE = 127;
    static constexpr std::int16_t nS_LIVE_EVENT_TOURNAMENT_UPDATE = 128;
    static constexpr std::int16_t nS_SET_CUE_IN_USE = 129;
    static constexpr std::int16_t nS_GAME_HEARTBEAT = 130;
    static constexpr std::int16_t nS_ROOM_BOOSTER_STATUS = 131;

    // The codes in this and the following groups start at 1, so a zeroed field matches none of
    // them.
    static constexpr std::uint8_t nJOIN_GAME_REJECTION_PROTOCOL_VERSION = 1;
    static constexpr std::uint8_t nJOIN_GAME_REJECTION_NOT_AWAITING_PLAYER_LOGIN = 2;

    // Used by AimActionRecord to choose which fields travel. AimEvent has its own codes, one
    // lower: 2 means English here but drag there.
    static constexpr std::uint8_t nAIM_EVENT_TYPE_CUE_MOVEMENT = 1;
    static constexpr std::uint8_t nAIM_EVENT_TYPE_ENGLISH = 2;
    static constexpr std::uint8_t nAIM_EVENT_TYPE_BALL_DRAGGED = 3;

    // OutcomeRecord sends the winners for 1 and the next turn with its table for any other value.
    static constexpr std::uint8_t nOUTCOME_TYPE_GAME_OVER = 1;
    static constexpr std::uint8_t nOUTCOME_TYPE_CONTINUE = 2;

    // No is 2, not 0, so compare with the constant instead of testing for nonzero. The server's
    // PlayAgainStatus uses a bool instead.
    static constexpr std::uint8_t nPLAY_AGAIN_RESULT_YES = 1;
    static constexpr std::uint8_t nPLAY_AGAIN_RESULT_NO = 2;

    // These are 32 bits wide, matching the state field in both ApplicationPause messages.
    static constexpr std::int32_t nAPPLICATION_PAUSE_STATE_RUNNING = 1;
    static constexpr std::int32_t nAPPLICATION_PAUSE_STATE_PAUSED = 2;
};

} // namespace quorvel
