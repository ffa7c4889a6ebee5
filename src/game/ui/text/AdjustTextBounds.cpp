/*
 * Checks the label's text on each update and refits the box when it differs from the last copy.
 * The first text is recorded at the start, so it causes no refit by itself.
 */
#include "game/ui/text/AdjustTextBounds.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(AdjustTextBounds);

void AdjustTextBounds::bind(Binder& scene) {
    scene.optional("textMeshPro", textMeshPro);
}

Ref<Text> AdjustTextBounds::label() const {
    return textMeshPro ? textMeshPro : component<Text>();
}

void AdjustTextBounds::onStart() {
    textSize = label()->preferredSize();
    origTextSizeY = label()->object()->height();
    previousText = label()->text();
}

void AdjustTextBounds::onUpdate() {
    if (const Ref<Text> text = label(); text->text() != previousText) {
        UpdateXTextBounds();
        previousText = text->text();
    }
}

void AdjustTextBounds::UpdateTextBounds() {
    label()->object()->setSize(label()->preferredSize());
}

void AdjustTextBounds::UpdateXTextBounds() {
    SceneObject& box = *label()->object();
    // Before onStart has measured the height there is none to restore, so the box keeps its
    // current one.
    box.setSize({label()->preferredSize().x, origTextSizeY.value_or(box.height())});
}

bool AdjustTextBounds::IsTextResizeDone() const {
    return label()->preferredSize().x == textSize.x;
}

} // namespace quorvel
