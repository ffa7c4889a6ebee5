#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/cues/CueCategory.h"

namespace tindral {
class Image;
}

namespace quorvel {

struct LootboxesResource;
struct LootBoxesCoverResource;
struct vOCueCasePayload;

/// A cue case's picture, by its rarity, with its cover and glow, as a peek of the case gives them.
class LootCuecaseComponent : public Component {
public:
    /// Peeks only the first time.
    void InitializeAndPeek(std::int64_t cuecaseId);
    void Initialize() { m_initialized = true; }
    void StartPeek();
    /// 0 or less is the rarity of the last peek.
    void SetLootboxByRarity(int LootboxRarity);
    void ShowLootBox(int value, const Sprite& sprite = {});
    void ShowLootBoxCovers();
    void ShowLootBoxCovers(int value, const Sprite& sprite = {});

    std::int64_t CuecaseId = 0;
    Sprite LootboxSprite;
    Sprite LootboxCoverSprite;
    const LootboxesResource* LootboxResource = nullptr;
    const LootBoxesCoverResource* LootboxCoverResource = nullptr;

protected:
    void bind(Binder& scene) override;

private:
    void onPeek(const vOCueCasePayload& payload);

    std::vector<Ref<Image>> m_lootBoxes;
    std::vector<Ref<Image>> m_lootBoxCovers;
    std::vector<Ref<SceneObject>> m_lootBoxGlows;
    CueCategory m_cueRarity{};
    std::int64_t m_lootcaseId = 0;
    int lootcaseCoverId = 0;
    bool m_initialized = false;
};

} // namespace quorvel
