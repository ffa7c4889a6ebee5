/*
 * Describes a season's theme with text fields alone: an entry is looked up in the nested Database
 * by display name or season id, and its methods then give the background, the logo and the
 * localized name.
 */
#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/rooms/SeasonRoomID.h"

#include <string>
#include <vector>

namespace quorvel {

/// The name and pictures of a season's theme.
struct SeasonRoomResource {
    SeasonRoomID seasonRoomId = SeasonRoomID::None;
    std::string DisplayName;
    std::string LocalizationKey;
    std::string FamilyName;
    std::string seasonBgRoomStringId;
    std::string seasonLogoRoomStringId;

    Sprite GetSeasonRoomBgAssetSprite() const;
    Sprite GetSeasonRoomLogoSprite() const;
    std::string GetLocalizedName() const;

    struct Database {
        static const std::vector<SeasonRoomResource>& GetSeasonRoomList();
        static const SeasonRoomResource* GetSeasonRoomByDisplayName(std::string_view displayName);
        // Both give the same entry.
        static const SeasonRoomResource* GetSeasonRoomBackgroundBySeasonRoomId(SeasonRoomID id);
        // The result is the whole entry, so the caller still asks it for
        // GetSeasonRoomLogoSprite().
        static const SeasonRoomResource* GetSeasonRoomLogoBySeasonRoomId(SeasonRoomID id) {
            return GetSeasonRoomBackgroundBySeasonRoomId(id);
        }
    };
};

} // namespace quorvel
