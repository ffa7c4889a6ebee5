#include "game/gameover/GameOverOverlayView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(GameOverOverlayView);

} // namespace quorvel
