// The pictures of a case in a dialog: one shell a rarity, each with its cover on top.
#pragma once

#include "base/Ref.h"

#include <span>

namespace tindral {
class Image;
class SceneObject;
} // namespace tindral

namespace quorvel {

struct LootBoxesCoverResource;

/// Shows the shell of `rarity` (1 for the first) with the case's picture and `cover`, and hides the others; a rarity
/// that has no shell, whatever int it is, shows none. Without a cover the shell is shown bare.
void showCaseShell(std::span<const Ref<SceneObject>> shells, std::span<const Ref<Image>> covers, int rarity,
                   const LootBoxesCoverResource* cover);

} // namespace quorvel
