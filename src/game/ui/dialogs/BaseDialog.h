#pragma once

#include "base/Action.h"
#include "base/Event.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Component.h"
#include "game/ui/DialogId.h"

namespace quorvel {

/// Hears of every dialog that opens or closes; `index` is that dialog's place among its siblings.
class BaseDialogInvoker_i {
public:
    virtual void CloseNotifier(DialogId id, int index) = 0;
    virtual void OpenNotifier(DialogId id, int index) = 0;

protected:
    ~BaseDialogInvoker_i() = default;
};

/// Base of the views that `DialogManager` opens. QML can call `OnClickAccept`, `OnClickCancel` and `OnClose`.
class BaseDialog : public Component, public LocalizationParameterSource, public BaseDialogInvoker_i {
public:
    virtual void Show() { setActive(true); }
    virtual void Hide() { setActive(false); }
    /// A full-screen dialog: from its showing until it is gone, however it goes, the manager keeps the screens behind
    /// it switched off.
    virtual bool coversScreens() const { return false; }

    /// Runs the close callbacks and has the dialog destroyed. Does nothing once it is closing.
    virtual void OnClose();
    /// Runs the close callbacks if it is given any callback, which it neither runs nor keeps.
    virtual void OnClose(const Action<>& callback);
    virtual void OnClickAccept();
    virtual void OnClickCancel();

    // A callback that is given replaces all earlier ones of its kind.
    virtual void OnAccept(const Action<>& callback);
    virtual void OnCancel(const Action<>& callback);
    virtual void OnSetClose(const Action<>& callback);
    virtual void UnsubscribeAll();
    virtual void CancelOutCloseCallback() { CloseCallback.clear(); }

    void CloseNotifier(DialogId id, int index) override;
    void OpenNotifier(DialogId id, int index) override;
    std::optional<std::string> GetParameterValue(const std::string& /*name*/) override { return std::nullopt; }

    /// From the start of its close callbacks on.
    bool isClosing() const { return m_closing; }
    /// On screen and not on its way out: what a step that waited since the showing asks before it goes on, since the
    /// dialog may have gone meanwhile by any way, also in the frame that showed it.
    bool isStillShown() const { return isAlive() && !m_closing && isActiveInHierarchy(); }

    /// Set by the manager.
    DialogId m_dialog_id = DialogId::None;
    Event<> AcceptCallback;
    Event<> CancelCallback;
    Event<> CloseCallback;

protected:
    void bind(Binder& scene) override;
    void onEnable() override { Localization::addParameterSource(*this); }
    void onDisable() override { Localization::removeParameterSource(*this); }
    void onDestroy() override;

    /// Gives the screens back ahead of the close's own steps, for a close that starts something on them which their
    /// return would reset. Every way out does it anyway.
    void uncoverScreens();

    /// For dialogs that hide while covered: the sibling index of the dialog that covers this one.
    int m_coverIndex = -1;

private:
    friend class DialogManager;

    bool m_closing = false;
    /// Counted among the dialogs that keep the screens switched off.
    bool m_covering = false;
};

} // namespace quorvel
