#pragma once

#include <string>

namespace quorvel {

/// One choice of the avatar selection.
struct vOAvatarData {
    int AvatarId = 0;
    int UnlockDivision = 0;
    std::string UnlockDivisionName;
};

} // namespace quorvel
