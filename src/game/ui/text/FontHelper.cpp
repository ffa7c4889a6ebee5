/*
 * Changes the font, text and icon of a label. Removing the icon and restoring it form a pair: the
 * removal saves the font size and sets a flag, and the restoration uses both and clears the flag.
 */
#include "game/ui/text/FontHelper.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

REGISTER_COMPONENT(FontHelper);

namespace {
constexpr float fontSizeWithoutIcon = 50;
}

void FontHelper::bind(Binder& scene) {
    scene.field("m_standardFont", m_standardFont);
    scene.field("m_stylizedFont", m_stylizedFont);
    scene.optional("m_textInfo", m_textInfo);
    scene.optional("m_resourceIcon", m_resourceIcon);
}

void FontHelper::useFont(const std::string& family) {
    // An empty family leaves the current font in place.
    if (m_textInfo && !family.empty())
        m_textInfo->setFontFamily(family);
}

void FontHelper::SetText(std::string_view text) {
    if (m_textInfo)
        m_textInfo->setText(text);
}

void FontHelper::RemoveResourceIconAndSetFontSize() {
    if (!m_textInfo)
        return;
    SceneObject& label = *m_textInfo->object();
    QuorvelLogger::Log("FontHelper: OrigStatus: autoSizeTextContainer:{0}, enableAutoSize:{1}", false,
                       label.get("autoSize").flag());
    // Only the first of several removals saves the size; a second would save the 50 set below.
    if (!std::exchange(m_didRemovedIcon, true))
        m_fontSizeWithIcon = label.get("fontSize").real();
    setActiveIfPresent(m_resourceIcon, false);
    label.set("autoSize", false);
    label.set("fontSize", fontSizeWithoutIcon);
}

void FontHelper::RestoreFromResourceRemoval() {
    // The flag is set only after m_textInfo was found present, so the lines below use it
    // unchecked.
    if (!std::exchange(m_didRemovedIcon, false))
        return;
    setActiveIfPresent(m_resourceIcon, true);
    // Auto-sizing only ever shrinks a label, so it needs its own size back.
    m_textInfo->object()->set("fontSize", m_fontSizeWithIcon);
    m_textInfo->object()->set("autoSize", true);
}

} // namespace quorvel
