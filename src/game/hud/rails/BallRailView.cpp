/*
 * Registers `BallRailView` as a component; its behaviour comes from `BallRail`.
 */
#include "game/hud/rails/BallRailView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(BallRailView);

} // namespace quorvel
