/*
 * Copies a shop offer record from the lounge protocol into a ShopOffer. The values are matched to
 * fields by position, so their order must follow the struct: swapping two of one type, such as
 * gems and gold, would still compile.
 */
#include "game/model/shop/ShopOffer.h"

#include "protocol/lounge/ShopRecords.h"

namespace quorvel {

ShopOffer ShopOffer::from(const ShopOfferRecord& record) {
    return {record.shopOfferID,
            record.logicalName,
            record.order,
            record.duration,
            record.subOrder,
            record.cover,
            record.playStoreID,
            record.appStoreID,
            record.cost,
            record.currencyID,
            record.startTime,
            record.stopTime,
            record.minDivisionRequirement,
            record.maxDivisionRequirement,
            record.cueCaseID,
            record.gemAmount,
            record.goldAmount};
}

} // namespace quorvel
