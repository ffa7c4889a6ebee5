#pragma once

#include "base/Event.h"
#include "game/ui/popups/BasePopup.h"

namespace quorvel {

/// The sound settings with a way back to the home screen, in the menus and in a match alike.
class SettingsPopup : public BasePopup {
public:
    /// Raised on the way home, before the screen changes: the shell switches the scenes.
    static inline Event<> GoingHome;

    void GotoHome();

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
