#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class ScrollView;
class Text;
} // namespace tindral

namespace quorvel {

/// For trying out a scroll view: adds lines to a text, slowly, and keeps the newest in view.
class TextScrollerView : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Text> textField;
    Ref<ScrollView> scrollRect;
    int count = 0;
    int iteration = 0;
    int max = 20;
};

/// Draws a scrolling text above its siblings.
class TextScrollLayer : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<SceneObject> m_text;
};

} // namespace quorvel
