#pragma once

#include "game/ui/popups/BasePopup.h"

namespace quorvel {

/// The sound settings with a way back to the home screen, in the menus and in a match alike.
class SettingsPopup : public BasePopup {
public:
    void GotoHome();

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
