/*
 * Switches one button between its normal, upsell and disabled looks. The state setters go through
 * showVariants, which also activates the button itself, so any of them undoes an earlier Hide.
 * Whether taps are accepted is separate: changing the look leaves it alone, and setClickable
 * leaves the look alone.
 */
#include "game/cues/details/CustomButtonAdjustableText.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelLocalization.h"

namespace quorvel {

REGISTER_COMPONENT(CustomButtonAdjustableText);

namespace {

void show(const Ref<SceneObject>& variant, bool shown) {
    if (variant)
        variant->setActive(shown);
}

} // namespace

void CustomButtonAdjustableText::bind(Binder& scene) {
    scene.field("m_activeButton", m_activeButton);
    scene.optional("m_upsellButton", m_upsellButton);
    scene.field("m_disabledButton", m_disabledButton);
    scene.field("tList", tList);
    scene.field("m_activeTapArea", m_activeTapArea);
    scene.field("m_disabledTapArea", m_disabledTapArea);
    scene.optional("m_upsellTapArea", m_upsellTapArea);
    scene.field("m_disabledButtonInfo", m_disabledButtonInfo);
}

void CustomButtonAdjustableText::SetText(std::string_view value) const {
    // A value of "1,500" becomes "1,500 <sprite name=smallCoin>".
    const std::string text = std::string(value) + " <sprite name=smallCoin>";
    for (const Ref<Text>& label : tList)
        label->setText(text);
}

void CustomButtonAdjustableText::CopyLookOf(const CustomButtonAdjustableText& source) {
    // Stops at the shorter list: with three labels here and two in the source, the third keeps its
    // text.
    for (std::size_t index = 0; index < tList.size() && index < source.tList.size(); ++index)
        tList[index]->setText(source.tList[index]->text());
    const auto shown = [](const Ref<SceneObject>& variant) { return variant && variant->isActiveSelf(); };
    showVariants(shown(source.m_activeButton), shown(source.m_upsellButton), shown(source.m_disabledButton));
}

void CustomButtonAdjustableText::showVariants(bool normal, bool upsell, bool disabled) {
    setActive(true);
    show(m_activeButton, normal);
    show(m_upsellButton, upsell);
    show(m_disabledButton, disabled);
}

void CustomButtonAdjustableText::SetNormalState() {
    showVariants(true, false, false);
}

void CustomButtonAdjustableText::SetUpsellState() {
    showVariants(false, true, false);
}

void CustomButtonAdjustableText::SetDisabledState() {
    showVariants(false, false, true);
    m_disabledButtonInfo->setText(QuorvelLocalization::Translate("CUE_RANK_UP", "RANK UP"));
}

void CustomButtonAdjustableText::MaxedOut() {
    showVariants(false, false, true);
    m_disabledButtonInfo->setText(QuorvelLocalization::Translate("CUE_MAX", "MAX"));
}

void CustomButtonAdjustableText::SetEnabled(bool enabled) {
    // An upsell variant that is up stays up beside the one chosen here. To show a single variant,
    // hide the button first or use a state setter such as SetNormalState.
    showVariants(enabled, m_upsellButton && m_upsellButton->isActiveSelf(), !enabled);
}

void CustomButtonAdjustableText::Hide() {
    show(m_activeButton, false);
    show(m_disabledButton, false);
    show(m_upsellButton, false);
    setActive(false);
}

// Works on hidden variants too, so a lock taken in one look still holds after a switch to another.
void CustomButtonAdjustableText::setClickable(bool clickable) const {
    if (m_activeTapArea) {
        m_activeTapArea->setInteractable(clickable);
        m_disabledTapArea->setInteractable(clickable);
    }
    if (m_upsellTapArea)
        m_upsellTapArea->setInteractable(clickable);
}

void CustomButtonAdjustableText::SetCanvasEnabled(bool enabled) const {
    // Only fades the button to half opacity; its tap areas still respond as before.
    object()->setOpacity(enabled ? 1 : 0.5F);
}

} // namespace quorvel
