#pragma once

#include "game/ui/popups/BasePopup.h"

namespace quorvel {

/// Asks once more before an offer is left; accepting gives the offer up.
class OneTimeOfferConfirmationPopup : public BasePopup {
public:
    void UpdateAcceptButtonLabel(std::string_view value) { SetButtonLabel(value); }
    void UpdateCancelButtonLabel(std::string_view value) { setTextIfPresent(m_buttonLabelCancelText, value); }
};

} // namespace quorvel
