#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Keeps a timer's text in the middle of its parent.
class AutoCenterTimerText : public Component {
public:
    void CenterText();
    void UpdateTextAndCenter(std::string_view text);

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    /// Both are by default those of the own object.
    Ref<SceneObject> rectTransform;
    Ref<Text> textComponent;
};

/// Centres a timer's icon and text, its children, side by side.
class AutoCenterTimerUI : public Component {
public:
    void CenterElements();

protected:
    void bind(Binder& scene) override;
    void onStart() override { CenterElements(); }

private:
    Ref<Text> textComponent;
    Ref<SceneObject> imageComponent;
};

} // namespace quorvel
