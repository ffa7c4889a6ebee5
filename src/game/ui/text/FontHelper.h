#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Switches a price label between two fonts, and can show it as a plain word without its currency icon.
class FontHelper : public Component {
public:
    void SetFontToStandard() { useFont(m_standardFont); }
    void SetFontToStylized() { useFont(m_stylizedFont); }
    void SetText(std::string_view text);

    void RemoveResourceIconAndSetFontSize();
    /// Does nothing unless the icon was removed.
    void RestoreFromResourceRemoval();

protected:
    void bind(Binder& scene) override;

private:
    void useFont(const std::string& family);

    /// Font families, such as `Theme.bodyFont`.
    std::string m_standardFont;
    std::string m_stylizedFont;
    Ref<Text> m_textInfo;
    Ref<SceneObject> m_resourceIcon;
    bool m_didRemovedIcon = false;
    float m_fontSizeWithIcon = 0;
};

} // namespace quorvel
