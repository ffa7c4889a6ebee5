#pragma once

#include "base/Action.h"
#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/PopupId.h"

namespace tindral {
class Animator;
class Text;
} // namespace tindral

namespace quorvel {

class AnimationMediator;

/// A short message or question that `PopupManager` opens; most popups need no class beyond this.
///
/// QML can call `OnClickAccept`, `OnClickCancel`, `OnClickCancelNoClose` and `OnClose`. Every field is optional.
class BasePopup : public Component {
public:
    virtual void Initialize() {}
    /// Also sets "OpenTrigger" on the `animController`, if there is one.
    virtual void Show();
    virtual void Hide() { setActive(false); }
    /// Has the popup destroyed. Does nothing once it is closed.
    virtual void OnClose();

    virtual void OnClickAccept();
    virtual void OnClickCancel();
    virtual void OnClickCancelNoClose() { CancelCallback(); }

    // A callback that is given replaces all earlier ones of its kind.
    virtual void OnAccept(const Action<>& callback);
    virtual void OnCancel(const Action<>& callback);
    void UnsubscribeAll();
    void UnsubscribeAcceptCallback() { AcceptCallback.clear(); }
    void UnsubscribeCancelCallback() { CancelCallback.clear(); }

    void SetTitle(std::string_view value);
    void SetTitle(std::string_view value, Color color);
    void SetDescription(std::string_view value);
    void SetButtonLabel(std::string_view value);

    /// The manager sets these two.
    PopupId m_popup_id = PopupId::None;
    bool AsCopy = false;

    Event<> AcceptCallback;
    Event<> CancelCallback;
    /// `OnAccept` or `OnCancel` has stored a callback.
    bool HasAcceptCallback = false;
    bool HasCancelCallback = false;

protected:
    void bind(Binder& scene) override;
    virtual bool dimsScreen() const { return true; }
    static void setTextIfPresent(const Ref<Text>& label, std::string_view value);

    Ref<Text> m_titleText;
    Ref<Text> m_descriptionText;
    Ref<Text> m_buttonLabelText;
    Ref<Text> m_buttonLabelCancelText;
    Ref<AnimationMediator> anim;
    Ref<Animator> animController;

private:
    friend class PopupManager;

    std::string m_openSound = "SFX_UI_Open";
    bool m_closed = false;
};

} // namespace quorvel
