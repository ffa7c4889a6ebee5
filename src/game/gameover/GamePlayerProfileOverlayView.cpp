#include "game/gameover/GamePlayerProfileOverlayView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(GamePlayerProfileOverlayView);

} // namespace quorvel
