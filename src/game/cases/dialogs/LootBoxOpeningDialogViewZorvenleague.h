#pragma once

#include "game/cases/dialogs/LootBoxOpeningDialogView.h"

namespace quorvel {

/// The opening while the league is on: the screens behind and the menu music make way, the last card shows the
/// player's league bonus, and the tutorial's reward is reported.
class LootBoxOpeningDialogViewZorvenleague : public LootBoxOpeningDialogView {
public:
    bool coversScreens() const override { return true; }

protected:
    bool bannersOnLastCard() const override { return true; }
    bool savesSeenKeys() const override { return false; }
    float cardRise() const override { return 65.46633F; }
    /// The tutorial's reward case wears the gift header until the first tap.
    void startCase() override;
    void beforeTap() override { checkFirstWin(); }
    void afterTap() override { hideGiftHeader(); }
    void afterCardsEnd() override;
    void afterSkip() override;
    void endOfSkip() override { hideGiftHeader(); }
};

} // namespace quorvel
