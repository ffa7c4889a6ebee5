/*
 * Registers a popup that takes its behaviour from BasePopup.
 */
#include "game/ui/popups/OneTimeOfferConfirmationPopup.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(OneTimeOfferConfirmationPopup);

} // namespace quorvel
