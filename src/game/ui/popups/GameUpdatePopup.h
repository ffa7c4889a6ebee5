#pragma once

#include "game/ui/popups/BasePopup.h"

namespace quorvel {

/// Tells of a newer version; accepting it leaves the game for its page in the store.
class GameUpdatePopup : public BasePopup {
public:
    void OnClickAccept() override;
};

} // namespace quorvel
