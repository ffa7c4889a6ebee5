/*
 * Plays the league status animations as a chain of listeners: a phase typically detaches the
 * listener that called it, attaches the next one, then shows and triggers the next group. Groups
 * are looked up by name in payloadList, so the dialog has to register them before StartAnimation.
 * Clip ends lead from phase to phase, while numbered custom events start the prize and the arrow
 * in the middle of another clip. The last phase calls DispatchFinishedAnimation, on which the
 * dialog lets itself be closed by a tap.
 */
#include "game/leagues/dialogs/PromotionAnimationStates.h"

#include "engine/animation/Animator.h"
#include "game/ui/animation/BasicAnimationHandler.h"

#include <stdexcept>

namespace quorvel {

namespace {

// Ids of custom events. The first two come from the header's handler and arrowStarts from the back
// header's, so the two ids of 1 never meet in one listener.
constexpr int caseStarts = 1;
constexpr int headingIsUp = 2;
constexpr int arrowStarts = 1;

} // namespace

const AnimationStateHelper::vOAnimationState& FirstTimePromotionAnimationState::group(std::string_view name) const {
    const auto found = payloadList.find(name);
    if (found == payloadList.end())
        throw std::out_of_range("The sequence has no group " + std::string(name));
    return found->second;
}

void FirstTimePromotionAnimationState::show(std::string_view name) const {
    group(name).gameObjectGroup->setActive(true);
}

void FirstTimePromotionAnimationState::trigger(std::string_view name, std::string_view triggerName) const {
    group(name).animator->setTrigger(triggerName);
}

void FirstTimePromotionAnimationState::Phase1() {
    show("header");
    group("header").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase2);
    trigger("header", "header_promotion_md_intro");
}

void FirstTimePromotionAnimationState::Phase2() {
    group("header").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase2);
    show("badge");
    group("badge").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase3);
    trigger("badge", "pmd_badge_intro");
}

void FirstTimePromotionAnimationState::Phase3() {
    group("badge").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase3);
    // The badge is still active from Phase2, so it only needs its trigger. The header rises at the
    // same time, and its custom events time the next step.
    trigger("badge", "pmd_badge_intro_goup");
    group("header").animationHandler->OnCallCustom.add(this,
                                                       &FirstTimePromotionAnimationState::OnHeadingGoUpCustomHandler);
    trigger("header", "header_promotion_md_goup");
}

void FirstTimePromotionAnimationState::OnHeadingGoUpCustomHandler(int id) {
    if (id == caseStarts) {
        group("case").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase4);
        show("case");
        trigger("case", "case_intro");
    } else if (id == headingIsUp) {
        // The listener stays attached through event 1 and leaves at event 2. Were 2 to come first,
        // the prize would never start.
        group("header").animationHandler->OnCallCustom.remove(
            this, &FirstTimePromotionAnimationState::OnHeadingGoUpCustomHandler);
    }
}

void FirstTimePromotionAnimationState::Phase4() {
    group("case").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase4);
    // Both listeners go on before the trigger: the custom event starts the arrow, while the end of
    // the clip only leads to Phase5.
    group("backHeader").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase5);
    group("backHeader")
        .animationHandler->OnCallCustom.add(this, &FirstTimePromotionAnimationState::OnBackHeadingsCustom);
    show("backHeader");
    trigger("backHeader", "back_badge_intro");
}

void FirstTimePromotionAnimationState::OnBackHeadingsCustom(int id) {
    if (id != arrowStarts)
        return;
    group("backHeader")
        .animationHandler->OnCallCustom.remove(this, &FirstTimePromotionAnimationState::OnBackHeadingsCustom);
    group("largeArrow").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase6);
    show("largeArrow");
    trigger("largeArrow", "intro_large_arrow");
}

// Starts nothing, as OnBackHeadingsCustom starts the arrow. It may therefore run before or after
// Phase6.
void FirstTimePromotionAnimationState::Phase5() {
    group("backHeader").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase5);
}

void FirstTimePromotionAnimationState::Phase6() {
    group("largeArrow").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase6);
    group("bodyText").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase7);
    show("bodyText");
    // The virtual bodyTrigger is the only difference between a first and a further promotion.
    trigger("bodyText", bodyTrigger());
}

void FirstTimePromotionAnimationState::Phase7() {
    group("bodyText").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase7);
    DispatchFinishedAnimation();
}

void StagnanttPromotionAnimationState::Phase3() {
    // The pointer to the base's method is the one Phase2 attached, and a call through it reaches
    // this override because Phase3 is virtual. Phase4 is attached and removed in the same way.
    group("badge").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase3);
    group("bodyText").animationHandler->OnDoneAnimation.add(this, &FirstTimePromotionAnimationState::Phase4);
    show("bodyText");
    trigger("bodyText", "pmd_bodytext_nomovement_intro");
}

void StagnanttPromotionAnimationState::Phase4() {
    group("bodyText").animationHandler->OnDoneAnimation.remove(this, &FirstTimePromotionAnimationState::Phase4);
    DispatchFinishedAnimation();
}

} // namespace quorvel
