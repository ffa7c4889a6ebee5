/*
 * Works out which of two moments a countdown runs to, the start or the end, and words the result
 * for display.
 */
#include "game/rooms/TimeLeft.h"

#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/model/SeasonRoomManager.h"

namespace quorvel {

// With a start in 2 hours and an end in 5, this gives 2 hours, not started; 3 hours later it gives
// 2 hours, started; after the end it gives nothing. A missing end wins even over a start still to
// come.
std::optional<TimeLeft> TimeLeft::of(std::int64_t start, std::int64_t end) {
    if (end <= 0)
        return std::nullopt;
    if (const TimeSpan span = QuorvelTools::GetRemainingTime(start); span > TimeSpan::zero())
        return TimeLeft{span, false};
    if (const TimeSpan span = QuorvelTools::GetRemainingTime(end); span > TimeSpan::zero())
        return TimeLeft{span, true};
    return std::nullopt;
}

std::optional<TimeLeft> TimeLeft::ofSeason() {
    return of(SeasonRoomManager::GetStartDateTimestamp(), SeasonRoomManager::GetEndDateTimestamp());
}

std::string TimeLeft::text() const {
    return QuorvelTools::GetRemainingTimeFormat(span);
}

std::string TimeLeft::labelledText() const {
    return (hasStarted ? QuorvelLocalization::Translate("GEN_ENDS_IN", "Ends in: ", true)
                       : QuorvelLocalization::Translate("GEN_STARTS_IN", "Starts in: ", true)) +
           text();
}

} // namespace quorvel
