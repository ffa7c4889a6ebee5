/*
 * Registers the booster card component; its behaviour is inline in the header.
 */
#include "game/cues/cards/HomeCueCardViewForBooster.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(HomeCueCardViewForBooster);

} // namespace quorvel
