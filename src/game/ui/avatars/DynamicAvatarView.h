#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// An avatar in its division's frame, set by id, with whichever labels its template has: `DynamicAvatar.qml`.
class DynamicAvatarView : public Component {
public:
    void SetAvatarImageById(int id);
    /// Also takes the sprite's own size.
    void SetAvatarImage(const Sprite& sprite);
    /// A frame's id is that of its division.
    void SetAvatarFrameImage(int frameId);
    void SetAvatarFrameImage(std::string_view stringId);

    void SetNameInfo(std::string_view playerName);
    void SetRankInfo(int rank);
    void SetAmountInfo(std::int64_t playerGold);
    void EnableAvatar(bool isEnable);

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_playAvatar;
    Ref<SceneObject> m_fxContainer;
    Ref<Image> m_avatarImage;
    Ref<Image> m_avatarFrameImage;
    Ref<Text> m_playerNameInfo;
    Ref<Text> m_playerGoldInfo;
    Ref<Text> m_playerRankInfo;
};

} // namespace quorvel
