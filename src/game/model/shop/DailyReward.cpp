/*
 * Turns a daily reward record into a DailyReward, filling the fields by position.
 */
#include "game/model/shop/DailyReward.h"

#include "protocol/lounge/ShopRecords.h"

namespace quorvel {

DailyReward DailyReward::from(const DailyRewardRecord& record) {
    return {record.order, record.gems, record.gold, record.amount, record.cueID};
}

} // namespace quorvel
