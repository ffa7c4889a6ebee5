// The layout of every frame between a client and the dispatcher.
#pragma once

#include "protocol/dispatcher/DispatcherProtocol_i.h"
#include "protocol/encoding/Message.h"

namespace quorvel::client_frame {

using Id = DispatcherProtocol_i;

/// serverType, loungeServerID, last relay number received, own relay number, message
inline constexpr Message<std::int32_t, std::int64_t, std::int32_t, std::int32_t, Bytes> Relay{Id::nDP_C_RELAY};
/// serverType, loungeServerID, message: the relay of a link that neither numbers nor resends.
inline constexpr Message<std::int32_t, std::int64_t, Bytes> PlainRelay{Id::nDP_C_RELAY};
/// serverType, loungeServerID, uniquePaymentID
inline constexpr Message<std::int32_t, std::int64_t, std::string> SimulatePayment{Id::nDP_C_SIMULATE_FACEBOOK_PAYMENT};

} // namespace quorvel::client_frame

namespace quorvel::server_frame {

using Id = DispatcherProtocol_i;

/// serverID, serverType, last relay number received, own relay number, message
inline constexpr Message<std::int64_t, std::int32_t, std::int32_t, std::int32_t, Bytes> Relay{Id::nDP_S_RELAY};
/// A relay without its message.
inline constexpr Message<std::int64_t, std::int32_t, std::int32_t, std::int32_t> RelayHeader{Id::nDP_S_RELAY};
/// serverID, serverType, message
inline constexpr Message<std::int64_t, std::int32_t, Bytes> PlainRelay{Id::nDP_S_RELAY};
/// loungeServerID, userProfileID
inline constexpr Message<std::int64_t, std::int64_t> SetActiveLoungeServer{Id::nDP_S_SET_ACTIVE_LOUNGE_SERVER};
/// reason
inline constexpr Message<std::uint8_t> Disconnect{Id::nDP_S_DISCONNECT};
/// status
inline constexpr Message<std::uint8_t> ConnectStatus{Id::nDP_S_CONNECT_STATUS};

} // namespace quorvel::server_frame
