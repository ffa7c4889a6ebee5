/*
 * Watches the text and, when it changes, resizes from the inside out: first the text box, then the
 * bubble around it, then the list row. The layout rules run last, when all three heights are set.
 */
#include "game/ui/text/TextAndBackgroundUpdater.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(TextAndBackgroundUpdater);

void TextAndBackgroundUpdater::bind(Binder& scene) {
    scene.optional("m_textComponent", m_textComponent);
    scene.optional("m_backgroundImage", m_backgroundImage);
    scene.field("m_padding", m_padding);
    scene.field("m_minHeight", m_minHeight);
    scene.field("m_startOffset", m_startOffset);
    scene.field("m_extraPadding", m_extraPadding);
}

void TextAndBackgroundUpdater::onUpdate() {
    if (!m_textComponent || m_textComponent->text() == m_text)
        return;
    // Stored before the refresh, so a missing background is warned about once per new text and not
    // on every update.
    m_text = m_textComponent->text();
    RefreshLayoutVertical();
}

void TextAndBackgroundUpdater::RefreshLayoutVertical() {
    if (!m_textComponent || !m_backgroundImage) {
        Log::warning("Text or Background Image is not assigned.");
        return;
    }
    m_textComponent->object()->set("autoSize", false);
    const float textHeight = std::ceil(m_textComponent->preferredSize().y);
    m_textComponent->object()->setHeight(textHeight);

    const float bubbleHeight = textHeight + m_padding;
    // With the default fields, a text 40 high gives a bubble of 150, and 50 < 220.27 keeps it; the
    // other branch would give 160.
    const bool isHighEnough = m_minHeight < bubbleHeight + m_startOffset;
    m_backgroundImage->setHeight(isHighEnough ? bubbleHeight : m_padding + m_minHeight);
    Log::info(isHighEnough ? "Test: greater than minheight" : "Test: less than than minheight");

    Ref<LayoutElement> row = component<LayoutElement>();
    if (!row)
        row = object()->addComponent<LayoutElement>();
    // The same text gives a row of 150 + 11 = 161.
    row->preferredHeight = bubbleHeight + m_extraPadding;
    row->flexible = 0;
    Log::info(fmt::format("Preferred Height:{0}", row->preferredHeight));
    LayoutRule::applyAll();
}

} // namespace quorvel
