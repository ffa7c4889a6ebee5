#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Fits a chat bubble, and the list row that it is in, to a wrapping text of any length.
class TextAndBackgroundUpdater : public Component {
public:
    void RefreshLayoutVertical();

protected:
    void bind(Binder& scene) override;
    void onStart() override { RefreshLayoutVertical(); }
    void onUpdate() override;

private:
    Ref<Text> m_textComponent;
    Ref<SceneObject> m_backgroundImage;
    float m_padding = 110;
    float m_minHeight = 50;
    float m_startOffset = 70.27F;
    float m_extraPadding = 11;
    std::string m_text;
};

} // namespace quorvel
