/*
 * Appends a numbered line to a text at a fixed interval of frames until the maximum is reached,
 * and sends the view to its lower left after each one. A second component sets the depth of its
 * text once, at start.
 */
#include "game/ui/scroll/TextScrollerView.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(TextScrollerView);
REGISTER_COMPONENT(TextScrollLayer);

namespace {
constexpr int framesPerLine = 100;
constexpr int textLayer = 4;
} // namespace

void TextScrollerView::bind(Binder& scene) {
    scene.field("textField", textField);
    scene.field("scrollRect", scrollRect);
    scene.field("max", max);
}

void TextScrollerView::onStart() {
    textField->setText("");
}

void TextScrollerView::onUpdate() {
    // The old count is tested, so the first line comes in the first frame and the next 100 frames
    // later. Once max is reached, the count stands still too.
    if (iteration >= max || count++ % framesPerLine != 0)
        return;
    textField->setText(fmt::format("{}Added text {}\n", textField->text(), ++iteration));
    scrollRect->setHorizontalPosition(0);
    scrollRect->setVerticalPosition(0);
}

void TextScrollLayer::bind(Binder& scene) {
    scene.field("m_text", m_text);
}

void TextScrollLayer::onStart() {
    m_text->set("z", textLayer);
    Log::info(fmt::format("Sorting layer: target_display_{}", textLayer));
}

} // namespace quorvel
