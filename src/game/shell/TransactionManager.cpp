/*
 * Raises the payment flag on the message handler and logs; the card's contents are not read, and
 * null does nothing.
 */
#include "game/shell/TransactionManager.h"

#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"

namespace quorvel {

void TransactionManager::BuyTransaction(const vOShopCardData* data) {
    if (!data)
        return;
    QuorvelLogger::Log("BuyTransaction");
    MessagePropegator2::getMessagePropegator().m_bPaymentProcessing = true;
}

} // namespace quorvel
