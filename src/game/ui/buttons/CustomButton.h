#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace tindral {
class Button;
} // namespace tindral

namespace quorvel {

/// Gives a button an id, a label and a navigation target, and reports clicks with itself.
///
/// It listens to the button of its own object, unless QML names a `button` and calls `OnButtonClick` itself.
class CustomButton : public Component {
public:
    virtual void OnButtonClick() { OnClick(this); }
    virtual void OnEnableButton(bool value);
    NavigationButtonId GetNavigationButtonId() const { return m_navigationId; }

    int Id = 0;
    std::string Label;
    Event<Ref<CustomButton>> OnClick;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;

private:
    int m_id = -1;
    Ref<SceneObject> m_textLabel;
    std::string m_label;
    NavigationButtonId m_navigationId = NavigationButtonId::None;
    Ref<Button> button;
};

} // namespace quorvel
