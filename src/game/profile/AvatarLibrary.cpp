/*
 * Fills a map from avatar id to sprite out of one atlas at construction and answers picture
 * lookups from it. Choosing an avatar does not touch the map; it updates the user profile and
 * notifies the lounge.
 */
#include "game/profile/AvatarLibrary.h"

#include "base/Instances.h"
#include "engine/assets/SpriteAtlas.h"
#include "game/model/player/UserProfile.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"

#include <fmt/format.h>

namespace quorvel {

AvatarLibrary& AvatarLibrary::getAvatarLibrary() {
    return instanceOf<AvatarLibrary>();
}

AvatarLibrary::AvatarLibrary() {
    constexpr int avatarCount = 19;
    const auto atlas = SpriteAtlas::find("HomeAtlas2");
    // Without the atlas the map stays empty, and every lookup returns an empty sprite.
    if (!atlas) {
        QuorvelLogger::LogError("Avatar sprite atlas not found.");
        return;
    }
    // Ids run from 0 to 18. A sprite that is missing is logged and skipped, so the other ids keep
    // their own pictures.
    for (int id = 0; id < avatarCount; ++id) {
        const std::string name = fmt::format("avatar_{}", id);
        if (const Sprite sprite = atlas->sprite(name))
            m_cAvatarMap.emplace(id, sprite);
        else
            QuorvelLogger::LogWarning("Sprite '{}' not found in atlas.", name);
    }
}

Sprite AvatarLibrary::getAvatar(std::int64_t avatarID) const {
    const auto found = m_cAvatarMap.find(avatarID);
    return found == m_cAvatarMap.end() ? Sprite() : found->second;
}

Sprite AvatarLibrary::pictureOf(const vOPlayerData& player) const {
    return player.PlayerSpriteImage ? player.PlayerSpriteImage : getAvatar(player.AvatarId);
}

// The two steps are independent: the profile changes even without a lounge connection, and the
// lounge is told even when no profile is loaded.
void AvatarLibrary::setAvatar(std::int64_t avatarID) {
    if (const auto profile = UserProfileManager::getUserProfileManager().getUserProfile())
        profile->setAvatarID(avatarID);
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->setAvatar(avatarID);
}

} // namespace quorvel
