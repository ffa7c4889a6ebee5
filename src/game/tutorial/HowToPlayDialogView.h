#pragma once

#include "game/ui/dialogs/BaseDialog.h"

namespace quorvel {

/// The game in three pictures.
class HowToPlayDialogView : public BaseDialog {
public:
    void ClickedGotIt();

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
