#pragma once

#include "base/Task.h"
#include "game/leagues/dialogs/ZorvenleagueStatusDialogBase.h"

namespace quorvel {

class FirstTimePromotionAnimationState;

/// The first status dialog: always the first-time promotion, titled by its opener, and leaving the screens behind on.
class ZorvenleaguePlayerStatusDialogView : public ZorvenleagueStatusDialogBase {
public:
    void SetPromotionState(PromotionType state) override { PromotionState = static_cast<int>(state); }
    void Show() override;

    int PromotionState = -1;

private:
    Task present();
    std::string badgeName() const override;

    std::shared_ptr<FirstTimePromotionAnimationState> m_sequence;
};

/// The status dialog of a promotion, a further promotion, a stagnation, a demotion or a new cycle. The kind of movement
/// picks its title and its sequence; the screens behind are off while it shows.
class ZorvenleaguePlayerStatusDialogViewV2 : public ZorvenleagueStatusDialogBase {
public:
    void SetPromotionState(PromotionType state) override { PromotionIndex = state; }
    void SetDivisionData(std::shared_ptr<vODivisionData> data) override;
    void Show() override;
    bool coversScreens() const override { return true; }
    void ProcessTitle();
    void OnAnimationFinished(int index);
    void UpdateWallet() {}

    PromotionType PromotionIndex = PromotionType::None;

private:
    void Initialize();
    Task present();
    std::string badgeName() const override;

    std::shared_ptr<AnimationStateHelper> animationHelper;
    bool m_isInitialized = false;
};

} // namespace quorvel
