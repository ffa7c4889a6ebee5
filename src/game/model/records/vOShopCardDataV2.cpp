/*
 * Writes the main fields of a shop card to the log as a single entry.
 */
#include "game/model/records/vOShopCardDataV2.h"

#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

void vOShopCardDataV2::TraceProperties() const {
    // Arguments fill the placeholders by position, so a field added to the text needs its value at
    // the same place in the list.
    QuorvelLogger::Log("vOShopData=>Id:{}, Name:{}, Active:{}, CuecaseId:{}, OfferCount:{}, Gold:{}, Cost:{}, "
                       "TypeCountDisplay:{}, Order:{}, Cover:{}, Currency:{}, PlaystoreId:{}, AppstoreId:{}, Gems:{}, "
                       "Description:{}, StartTimestamp:{}, EndTimestamp:{}, ",
                       Id, Name, Active ? "True" : "False", CuecaseId, OfferCount, Gold, Cost, TypeCountDisplay, Order,
                       Cover, Currency, PlaystoreId, AppstoreId, Gems, Description, StartTimestamp, EndTimestamp);
}

} // namespace quorvel
