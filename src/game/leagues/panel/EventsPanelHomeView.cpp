#include "game/leagues/panel/EventsPanelHomeView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(EventsPanelHomeView);

} // namespace quorvel
