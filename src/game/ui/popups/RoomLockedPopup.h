#pragma once

#include "game/ui/popups/BasePopup.h"

#include <cstdint>

namespace tindral {
class Image;
class Sprite;
} // namespace tindral

namespace quorvel {

/// Tells which division opens a locked room, and how far the player is from it.
class RoomLockedPopup : public BasePopup {
public:
    void SetImage(const Sprite& badge);
    /// Divisions count from 1; any other id shows no header.
    void SetDivisionHeader(int divisionId);
    void SetDivisionName(int divisionId);
    void SetSpecsInfo(std::int64_t currentGold, std::int64_t reqGold);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_badgeImage;
    Ref<Text> m_divisionName;
    Ref<Text> m_specsInfo;
    std::vector<Ref<SceneObject>> m_divisionHeader;
};

} // namespace quorvel
