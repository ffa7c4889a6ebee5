// The link that carries lounge messages through the dispatcher, as the lounge client and the login see it.
#pragma once

#include "game/network/transport/WebSocketInterfaces.h"

namespace quorvel {

class LoungeCommunicator_i;

class DispatcherCommunicator_i : public WebSocketHandler_i {
public:
    virtual void createSocket(bool reconnect) = 0;
    virtual void close() = 0;
    virtual void flush() = 0;
    virtual bool isConnectionOpen() const = 0;

    virtual void setLoungeCommunicator(Ref<LoungeCommunicator_i> lounge) = 0;
    /// The player's profile id, once the dispatcher has reported it.
    virtual std::int64_t getUserID() const = 0;

    virtual void relay(const Bytes& message) = 0;
    virtual void emulateFacebookPayment(const std::string& uniquePaymentID) = 0;
    /// Forgets what was sent and received, for a connection that the dispatcher regards as new.
    virtual void resetMessages() = 0;
};

} // namespace quorvel
