/*
 * Switches on the one box, cover and glow in a scene that match a cue case's rarity. A peek is
 * asked of the reward monitor and answered in onPeek, which stores the case's data, looks up the
 * box and cover records and then updates the images. Rarities count from 1, so the lists bound in
 * the scene must be in rarity order.
 */
#include "game/cases/widgets/LootCuecaseComponent.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/content/LootboxesResource.h"

namespace quorvel {

REGISTER_COMPONENT(LootCuecaseComponent);

namespace {

/// Only the one at `value` - 1 is on, and takes the sprite when there is one.
template <class Part>
void showOnly(const std::vector<Ref<Part>>& parts, int value, const Sprite& sprite = {}) {
    // Value 2 switches on index 1 and the rest off; 0 or a value past the end matches nothing, so
    // all go off.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const bool shown = static_cast<int>(index) == value - 1;
        parts[index]->object()->setActive(shown);
        if constexpr (std::is_same_v<Part, Image>)
            if (shown && sprite)
                parts[index]->setSprite(sprite);
    }
}

} // namespace

void LootCuecaseComponent::bind(Binder& scene) {
    scene.field("m_lootBoxes", m_lootBoxes);
    scene.field("m_lootBoxCovers", m_lootBoxCovers);
    scene.field("m_lootBoxGlows", m_lootBoxGlows);
}

void LootCuecaseComponent::InitializeAndPeek(std::int64_t cuecaseId) {
    // The exchange returns the old flag, so a later call leaves even the id unchanged.
    // Initialize() sets the same flag and thereby prevents this peek.
    if (std::exchange(m_initialized, true))
        return;
    CuecaseId = cuecaseId;
    StartPeek();
}

void LootCuecaseComponent::StartPeek() {
    if (const auto monitor = CueRewardMonitor::GetInstance())
        monitor->StartPeek(CuecaseId, guarded(this, &LootCuecaseComponent::onPeek), 0);
}

void LootCuecaseComponent::onPeek(const vOCueCasePayload& payload) {
    m_cueRarity = static_cast<CueCategory>(payload.CueCaseRarity);
    m_lootcaseId = payload.CueCaseId;
    lootcaseCoverId = payload.CueCaseCover;
    LootboxCoverResource = LootBoxesCoverResource::Database::GetCoverById(lootcaseCoverId);
    // Without a record the sprite is empty, and showOnly then keeps the image's present picture.
    LootboxCoverSprite = LootboxCoverResource ? LootboxCoverResource->LootCoverImage : Sprite{};
    LootboxResource = LootboxesResource::Database::GetLootboxesByBundleId(payload.CueCaseRarity);
    LootboxSprite = LootboxResource ? LootboxResource->LootImage : Sprite{};
    // Zero selects the rarity stored above, so m_cueRarity and LootboxResource must be set before
    // this call.
    SetLootboxByRarity(0);
    ShowLootBoxCovers(payload.CueCaseRarity, LootboxCoverSprite);
}

void LootCuecaseComponent::SetLootboxByRarity(int LootboxRarity) {
    const int rarity = LootboxRarity <= 0 ? static_cast<int>(m_cueRarity) : LootboxRarity;
    const LootboxesResource* record =
        LootboxResource ? LootboxResource : LootboxesResource::Database::GetLootboxesByBundleId(rarity);
    LootboxSprite = record ? record->LootImage : Sprite{};
    ShowLootBox(rarity, LootboxSprite);
}

void LootCuecaseComponent::ShowLootBox(int value, const Sprite& sprite) {
    showOnly(m_lootBoxes, value, sprite);
}

void LootCuecaseComponent::ShowLootBoxCovers(int value, const Sprite& sprite) {
    showOnly(m_lootBoxCovers, value, sprite);
    for (std::size_t index = 0; index < m_lootBoxGlows.size(); ++index)
        m_lootBoxGlows[index]->setActive(static_cast<int>(index) == value - 1);
}

void LootCuecaseComponent::ShowLootBoxCovers() {
    // Repeats the covers from the stored records, and does nothing until a peek has found both.
    if (LootboxResource && LootboxCoverResource)
        ShowLootBoxCovers(static_cast<int>(LootboxResource->CueCategory), LootboxCoverResource->LootCoverImage);
}

} // namespace quorvel
