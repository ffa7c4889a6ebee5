/*
 * Turns clicks on an engine button into an OnClick event that carries this component, so that one
 * listener can serve many buttons.
 */
#include "game/ui/buttons/CustomButton.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"

namespace quorvel {

REGISTER_COMPONENT(CustomButton);

void CustomButton::bind(Binder& scene) {
    scene.field("m_id", m_id);
    scene.optional("m_textLabel", m_textLabel);
    scene.field("m_label", m_label);
    scene.field("m_navigationId", m_navigationId);
    scene.optional("button", button);
    scene.handler("OnButtonClick", &CustomButton::OnButtonClick);
}

void CustomButton::onWake() {
    if (m_textLabel && !m_label.empty())
        Label = m_label;
    // Overwrites any Id assigned before waking.
    Id = m_id;
}

void CustomButton::onStart() {
    // With a named button, QML calls OnButtonClick itself, and subscribing here as well could
    // report a click twice.
    if (!button)
        component<Button>()->clicked.add(this, &CustomButton::OnButtonClick);
}

void CustomButton::OnEnableButton(bool value) {
    (button ? button : component<Button>())->setEnabled(value);
}

} // namespace quorvel
