#pragma once

#include "game/ui/popups/BasePopup.h"

namespace quorvel {

/// Confirms a purchase of gold. After an accept it blocks the screen a moment longer, against a second tap.
class PurchaseConfirmationGoldPopup : public BasePopup {
public:
    /// The exit button, which also cancels: the popup then goes at once.
    void OnExit() { isExitClicked = true; }
    void OnClose() override;

protected:
    void bind(Binder& scene) override;
    bool dimsScreen() const override { return popup->isActiveSelf(); }

private:
    Routine closeAfterPause();

    /// The visible panel.
    Ref<SceneObject> popup;
    bool isExitClicked = false;
};

} // namespace quorvel
