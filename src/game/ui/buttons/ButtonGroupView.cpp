/*
 * Subscribes to each bound button at start, so that a click copies the button's Id into id, which
 * is -1 until then.
 */
#include "game/ui/buttons/ButtonGroupView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(ButtonGroupView);

void ButtonGroupView::bind(Binder& scene) {
    scene.field("m_buttonList", m_buttonList);
}

void ButtonGroupView::onStart() {
    for (const auto& button : m_buttonList)
        button->OnClick.add(this, &ButtonGroupView::OnClick);
}

} // namespace quorvel
