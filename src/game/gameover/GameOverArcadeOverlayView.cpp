#include "game/gameover/GameOverArcadeOverlayView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(GameOverArcadeOverlayView);

} // namespace quorvel
