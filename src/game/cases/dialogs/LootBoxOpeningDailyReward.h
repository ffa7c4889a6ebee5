#pragma once

#include "game/cases/dialogs/LootBoxOpeningDialogView.h"

namespace quorvel {

/// The daily login reward, as a case that opens on a tap and gives out its one card; at its close gold and gems fly
/// to their counters. It has no summary and the case keeps its own look.
class LootBoxOpeningDailyReward : public LootBoxOpeningDialogView {
public:
    /// Only the first call does anything.
    void Show() override;
    bool coversScreens() const override { return true; }

protected:
    bool bannersOnLastCard() const override { return true; }
    bool hasSummary() const override { return false; }
    bool savesSeenKeys() const override { return false; }
    float cardRise() const override { return 65.46633F; }
    void setUp() override;
    void startCase() override {}
    void beforeTap() override { checkFirstWin(); }
    void afterTap() override { hideGiftHeader(); }
    void endOfSkip() override { hideGiftHeader(); }
    void afterCardsEnd() override { showFinish(); }
    void afterSkip() override { showFinish(); }
    void beforeClaim() override;
    void noteReward(const std::shared_ptr<vOAnimationData>& data) override;

private:
    /// The reward stays in view above the way out once its card has gone.
    void showFinish();

    bool m_shown = false;
    std::shared_ptr<vOAnimationData> m_lastReward;
    TypeIcon m_globalRewardType = TypeIcon::none;
    std::int64_t m_resourceAmount = 0;
};

} // namespace quorvel
