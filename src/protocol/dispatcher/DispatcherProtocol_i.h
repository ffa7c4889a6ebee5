// The frame ids and codes of the dispatcher protocol.
#pragma once

#include <cstdint>

namespace quorvel {

// Holds the numbers that the frame layouts and their fields use. The widths are part of the wire
// format: ids are 16-bit because Message writes its id as a short, while disconnect reasons and
// connect statuses match the one-byte fields of their frames.
struct DispatcherProtocol_i {
    static constexpr std::int32_t nPROTOCOL_VERSION = 1;

    static constexpr std::int32_t nSERVER_TYPE_UNKNOWN = 0;
    static constexpr std::int32_t nSERVER_TYPE_LOUNGE = 1;
    static constexpr std::int32_t nSERVER_TYPE_GAME = 2;

    static constexpr std::int16_t nDP_C_RELAY = 100;
    static constexpr std::int16_t nDP_C_SIMULATE_FACEBOOK_PAYMENT = 101;

    // Ids are unique only within one direction: 101 is a simulated payment from a client but
    // SetActiveLoungeServer from the dispatcher.
    static constexpr std::int16_t nDP_S_RELAY = 100;
    static constexpr std::int16_t nDP_S_SET_ACTIVE_LOUNGE_SERVER = 101;
    static constexpr std::int16_t nDP_S_DISCONNECT = 102;
    static constexpr std::int16_t nDP_S_CONNECT_STATUS = 103;

    static constexpr std::uint8_t nDISCONNECT_REASON_LOGIN_FROM_A_SECONDARY_DEVICE = 1;
    static constexpr std::uint8_t nDISCONNECT_REASON_DISCONNECTED_BY_LOBBY_SERVER = 2;

    static constexpr std::uint8_t nCONNECT_STATUS_NEW_CONNECTION = 1;
    static constexpr std::uint8_t nCONNECT_STATUS_CONTINUING_OLD_CONNECTION = 2;
    static constexpr std::uint8_t nCONNECT_STATUS_FAILED_SERVERS_FULL = 3;
};

} // namespace quorvel
