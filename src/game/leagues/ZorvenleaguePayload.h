// The request for a league dialog, as it waits for the end of a match.
#pragma once

#include "game/leagues/model/PromotionType.h"
#include "game/model/records/vODivisionData.h"
#include "game/ui/DialogId.h"

namespace quorvel {

struct ZorvenleaguePayload {
    std::shared_ptr<vOLeaderboardData> LeaderboardData = std::make_shared<vOLeaderboardData>();
    std::shared_ptr<vODivisionData> DivisionData;
    DialogId DialogType = DialogId::None;
    quorvel::PromotionType PromotionType = quorvel::PromotionType::None;
    std::string Title;
    std::string Description;
};

} // namespace quorvel
