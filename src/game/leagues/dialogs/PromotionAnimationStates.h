// The three sequences of the league status dialog. Each phase shows a group and waits for its clip's event, so the
// dialog's animations set the pace.
#pragma once

#include "game/ui/animation/AnimationStateHelper.h"

#include <string>

namespace quorvel {

/// Heading, badge, both going up, the prize, the back heading, the arrow and the body text.
class FirstTimePromotionAnimationState : public AnimationStateHelper, public AnimationStateHelper_i {
public:
    void StartAnimation() override { Phase1(); }
    void Phase1() override;
    void Phase2() override;
    void Phase3() override;
    void Phase4() override;
    void Phase5() override;
    void Phase6() override;
    void Phase7() override;
    void OnHeadingGoUpCustomHandler(int id);
    void OnBackHeadingsCustom(int id);

protected:
    /// The body text's clip.
    virtual std::string_view bodyTrigger() const { return "pmd_bodytext_intro"; }

    /// Throws for a group that the dialog did not register.
    const vOAnimationState& group(std::string_view name) const;
    void show(std::string_view name) const;
    void trigger(std::string_view name, std::string_view trigger) const;
};

/// The same, for a further promotion, which carries no prize.
class SubsequentPromotionAnimationState : public FirstTimePromotionAnimationState {
protected:
    std::string_view bodyTrigger() const override { return "pmd_bodytext_noprize_intro"; }
};

/// Heading, badge and body text: the division stays, or falls.
class StagnanttPromotionAnimationState : public FirstTimePromotionAnimationState {
public:
    void Phase3() override;
    void Phase4() override;
    void OnBackHeadingsCustom(int /*id*/) {}
};

} // namespace quorvel
