/*
 * Holds one language and its highlight; a click only raises DidSelect with that language, and the
 * listener decides whether SetSelect follows.
 */
#include "game/profile/dialogs/LanguageSelectionSlotView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(LanguageSelectionSlotView);

void LanguageSelectionSlotView::bind(Binder& scene) {
    scene.field("m_language", m_language);
    scene.handler("ClickedSelect", &LanguageSelectionSlotView::ClickedSelect);
}

// Stores the state and redraws, without raising DidSelect.
void LanguageSelectionSlotView::SetSelect(bool selected) {
    m_selected = selected;
    SetRendererState(selected);
}

void LanguageSelectionSlotView::SetRendererState(bool selected) {
    object()->set("selected", selected);
}

} // namespace quorvel
