#pragma once

#include "game/ui/popups/BasePopup.h"

namespace quorvel {

/// Asks the player to wait; its mediator brings it in.
class WaitingPopup : public BasePopup {
public:
    void Show() override;
    void Hide() override;

protected:
    void onWake() override;
};

} // namespace quorvel
