#pragma once

#include "game/model/records/vOPlayerData.h"

#include <memory>
#include <string>

namespace quorvel {

/// A player for the pages that show two of them.
inline std::shared_ptr<vOPlayerData> samplePlayer(std::string name, int level, int avatar, int division) {
    auto data = std::make_shared<vOPlayerData>();
    data->PlayerName = std::move(name);
    data->Level = level;
    data->AvatarId = avatar;
    data->DivisionId = data->DivisionIdOld = division;
    return data;
}

} // namespace quorvel
