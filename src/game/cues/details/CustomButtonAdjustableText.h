#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Button;
class Text;
} // namespace tindral

namespace quorvel {

/// The price button of levelling up and ranking up: a normal, an upsell and a disabled variant, and a maxed-out look.
/// Every operation skips a variant that the template leaves out.
class CustomButtonAdjustableText : public Component {
public:
    /// Every price label shows the value and the gold sprite.
    void SetText(std::string_view value) const;
    /// The labels and the variant shown of another such button, for a copy of it.
    void CopyLookOf(const CustomButtonAdjustableText& source);
    void SetNormalState();
    void SetUpsellState();
    /// Not yet possible: the disabled variant, labelled "RANK UP".
    void SetDisabledState();
    /// The disabled variant, labelled "MAX".
    void MaxedOut();
    /// The normal or the disabled variant; the upsell variant keeps its state.
    void SetEnabled(bool enabled);
    void Hide();
    /// Makes every tap area unclickable, or clickable again.
    void DisableAllButtons() const { setClickable(false); }
    void EnableAllButtons() const { setClickable(true); }
    void SetCanvasEnabled(bool enabled) const;
    Ref<Button> GetActiveButton() const { return m_activeTapArea; }
    /// The button to pay with is up.
    bool IsNormalState() const { return object()->isActiveSelf() && m_activeButton && m_activeButton->isActiveSelf(); }

protected:
    void bind(Binder& scene) override;

private:
    void showVariants(bool normal, bool upsell, bool disabled);
    void setClickable(bool clickable) const;

    Ref<SceneObject> m_activeButton;
    Ref<SceneObject> m_upsellButton;
    Ref<SceneObject> m_disabledButton;
    std::vector<Ref<Text>> tList;
    Ref<Button> m_activeTapArea;
    Ref<Button> m_disabledTapArea;
    Ref<Button> m_upsellTapArea;
    Ref<Text> m_disabledButtonInfo;
};

} // namespace quorvel
