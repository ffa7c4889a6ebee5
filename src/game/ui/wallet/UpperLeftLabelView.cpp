/*
 * Stores the label even when no text is bound, so MenuLabel can still answer; bind calls the base
 * for the animation field.
 */
#include "game/ui/wallet/UpperLeftLabelView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(UpperLeftLabelView);

void UpperLeftLabelView::bind(Binder& scene) {
    TopLineView::bind(scene);
    scene.optional("m_leftLabel", m_leftLabel);
}

void UpperLeftLabelView::SetMenuLabel(std::string label) {
    m_menuLabel = std::move(label);
    if (m_leftLabel)
        m_leftLabel->setText(m_menuLabel);
}

} // namespace quorvel
