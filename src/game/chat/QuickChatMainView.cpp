#include "game/chat/QuickChatMainView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(QuickChatMainView);

} // namespace quorvel
