#include "game/gameover/GameOverRematchController.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(GameOverRematchController);

} // namespace quorvel
