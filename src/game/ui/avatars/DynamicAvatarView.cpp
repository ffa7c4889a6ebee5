/*
 * Draws an avatar and its frame from ids by looking up a resource and handing its sprite to an
 * image. The template decides which parts exist: each one is optional, and a setter whose part is
 * absent does nothing. Nothing is cached here, so the widgets hold the only copy of what is shown.
 */
#include "game/ui/avatars/DynamicAvatarView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/content/AvatarFrameResource.h"
#include "game/model/content/AvatarResource.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(DynamicAvatarView);

namespace {

// Serves avatars and frames alike, as both resource types offer GetSprite. A null resource means
// that the lookup found nothing, and the image then keeps its sprite. If id 7 is shown and an
// unknown id 99 is requested, 7 stays on screen.
template <class Resource>
void draw(const Ref<Image>& image, const Resource* resource) {
    if (image && resource)
        image->setSprite(resource->GetSprite());
}

} // namespace

void DynamicAvatarView::bind(Binder& scene) {
    scene.optional("m_playAvatar", m_playAvatar);
    scene.optional("m_fxContainer", m_fxContainer);
    scene.optional("m_avatarImage", m_avatarImage);
    scene.optional("m_avatarFrameImage", m_avatarFrameImage);
    scene.optional("m_playerNameInfo", m_playerNameInfo);
    scene.optional("m_playerGoldInfo", m_playerGoldInfo);
    scene.optional("m_playerRankInfo", m_playerRankInfo);
}

void DynamicAvatarView::SetAvatarImageById(int id) {
    draw(m_avatarImage, AvatarResource::Database::GetAvatarById(id));
}

void DynamicAvatarView::SetAvatarImage(const Sprite& sprite) {
    if (!m_avatarImage)
        return;
    m_avatarImage->setSprite(sprite);
    // Must follow setSprite, since the size comes from the new sprite. The setters that go by id
    // leave the size of the image alone.
    m_avatarImage->setNativeSize();
}

void DynamicAvatarView::SetAvatarFrameImage(int frameId) {
    draw(m_avatarFrameImage, AvatarFrameResource::Database::GetAvatarFrameById(frameId));
}

void DynamicAvatarView::SetAvatarFrameImage(std::string_view stringId) {
    draw(m_avatarFrameImage, AvatarFrameResource::Database::GetAvatarFrameByStringId(stringId));
}

void DynamicAvatarView::SetNameInfo(std::string_view playerName) {
    // Names go in as plain text, while SetAmountInfo uses setText because its string carries a
    // sprite tag.
    if (m_playerNameInfo)
        m_playerNameInfo->setPlainText(playerName);
}

void DynamicAvatarView::SetRankInfo(int rank) {
    if (m_playerRankInfo)
        m_playerRankInfo->setText(std::to_string(rank));
}

void DynamicAvatarView::SetAmountInfo(std::int64_t playerGold) {
    // The raw string spares escaping the quotes inside the tag, and its leading space separates
    // the coin from the amount.
    if (m_playerGoldInfo)
        m_playerGoldInfo->setText(QuorvelTools::FormatNumberWithSuffix(playerGold) + R"( <sprite name="smallCoin">)");
}

void DynamicAvatarView::EnableAvatar(bool isEnable) {
    setActiveIfPresent(m_playAvatar, isEnable);
    setActiveIfPresent(m_fxContainer, isEnable);
}

} // namespace quorvel
