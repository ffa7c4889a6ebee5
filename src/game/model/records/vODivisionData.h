#pragma once

#include "game/model/records/RecordList.h"
#include "game/model/records/vOLeaderboardData.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// One league division with its prizes, its rules and the rows shown in it.
struct vODivisionData {
    int DivisionId = 0;
    std::string DivisionName;
    int Order = 0;
    int Type = 0;
    std::string Prefix;
    std::int64_t WeeklyGemPrize = 0;
    std::int64_t PromotionGemPrize = 0;
    std::int64_t PromotionGoldPrize = 0;
    std::int64_t PromotionLootCaseId = 0;
    /// 0 where promotion goes by place.
    std::int64_t PromoteAtGold = 0;
    std::int64_t ScoreRequirement = 0;
    std::int64_t MaximumGold = 0;
    std::int64_t MinimumGold = 0;
    int BracketSize = 0;
    std::int64_t FreeCueCaseID = 0;
    int Goldfactor = 0;
    /// How many places from the top are promoted.
    int PromotionNumbers = 0;
    /// The place from which players are demoted.
    int DemotionNumbers = 0;
    RecordList<vOLeaderboardData> vOLeaderboardDataList;
    /// The promotion prize has no cue case.
    bool IsResourceOnly = false;
    /// A copy of the next division up, if there is one.
    std::shared_ptr<vODivisionData> NextDataBracket;

    /// Copies the whole chain of divisions; the rows stay shared.
    std::shared_ptr<vODivisionData> Clone() const {
        auto copy = std::make_shared<vODivisionData>(*this);
        if (NextDataBracket)
            copy->NextDataBracket = NextDataBracket->Clone();
        return copy;
    }
};

} // namespace quorvel
