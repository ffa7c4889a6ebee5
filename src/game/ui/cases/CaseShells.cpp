/*
 * Switches the shells and covers of a case so that only the pair matching the rarity is visible,
 * and gives that pair its pictures.
 */
#include "game/ui/cases/CaseShells.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/content/LootboxesResource.h"

namespace quorvel {

void showCaseShell(std::span<const Ref<SceneObject>> shells, std::span<const Ref<Image>> covers, int rarity,
                   const LootBoxesCoverResource* cover) {
    const LootboxesResource* picture = LootboxesResource::Database::GetLootboxesByBundleId(rarity);
    for (std::size_t k = 0; k < shells.size(); ++k) {
        // Checked before the step down, so that no int runs over.
        const bool shown = rarity >= 1 && k == static_cast<std::size_t>(rarity - 1);
        // Rarity 3 shows index 2; rarity 0, or one above the number of shells, hides them all.
        shells[k]->setActive(shown);
        if (shown && picture && picture->LootImage)
            shells[k]->set("shell", picture->LootImage.name());
        // There may be fewer covers than shells; a shell without one is still switched.
        if (k < covers.size()) {
            covers[k]->object()->setActive(shown && cover);
            if (shown && cover)
                covers[k]->setSprite(cover->LootCoverImage);
        }
    }
}

} // namespace quorvel
