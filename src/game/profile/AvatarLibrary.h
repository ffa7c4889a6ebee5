// The avatar pictures by id, and the request that tells the lounge of the player's choice.
#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <map>

namespace quorvel {

struct vOPlayerData;

class AvatarLibrary {
public:
    static AvatarLibrary& getAvatarLibrary();
    AvatarLibrary();

    /// Empty for an unknown id.
    Sprite getAvatar(std::int64_t avatarID) const;
    /// The player's own picture, or else the one of their avatar id.
    Sprite pictureOf(const vOPlayerData& player) const;
    void setAvatar(std::int64_t avatarID);

private:
    std::map<std::int64_t, Sprite> m_cAvatarMap;
};

} // namespace quorvel
