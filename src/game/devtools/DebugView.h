// The on-screen debug overlay: the model's text, with a button that shows or hides it and one that clears it.
#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class DebugView : public Component {
public:
    void AddLog(const std::string& message);
    void OnAddLog1(const std::string& value);
    void OnClick();
    void OnClear();
    void Enabled();

    bool isVisible = true;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Text> debugText;
    Ref<SceneObject> panel;
    bool activate = false;
    bool _isActive = true;
};

} // namespace quorvel
