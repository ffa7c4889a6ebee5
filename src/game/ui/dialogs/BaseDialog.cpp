#include "game/ui/dialogs/BaseDialog.h"

#include "engine/scene/Binder.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/Callbacks.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(BaseDialog);

void BaseDialog::bind(Binder& scene) {
    scene.handler("OnClickAccept", &BaseDialog::OnClickAccept);
    scene.handler("OnClickCancel", &BaseDialog::OnClickCancel);
    scene.handler("OnClose", static_cast<void (BaseDialog::*)()>(&BaseDialog::OnClose));
}

void BaseDialog::OnClose() {
    if (std::exchange(m_closing, true))
        return;
    // What the callbacks start on the screens must find them back already.
    uncoverScreens();
    // A dialog cannot be closed a second time, so a callback that throws must not leave it open.
    runLogged("close callback", [this] { CloseCallback(); });
    UnsubscribeAll();
    // A callback may have closed this instance already, and opened another of the same id.
    if (const auto manager = DialogManager::GetInstance(); manager && manager->findDialog(m_dialog_id).get() == this)
        manager->CloseDialog(m_dialog_id);
}

void BaseDialog::uncoverScreens() {
    if (const auto manager = DialogManager::GetInstance())
        manager->uncover(*this);
}

void BaseDialog::onDestroy() {
    uncoverScreens();
}

void BaseDialog::OnClose(const Action<>& callback) {
    if (callback)
        CloseCallback();
}

void BaseDialog::OnClickAccept() {
    AcceptCallback();
    OnClose();
}

void BaseDialog::OnClickCancel() {
    CancelCallback();
    OnClose();
}

void BaseDialog::OnAccept(const Action<>& callback) {
    replaceIfGiven(AcceptCallback, callback);
}

void BaseDialog::OnCancel(const Action<>& callback) {
    replaceIfGiven(CancelCallback, callback);
}

void BaseDialog::OnSetClose(const Action<>& callback) {
    replaceIfGiven(CloseCallback, callback);
}

void BaseDialog::UnsubscribeAll() {
    AcceptCallback.clear();
    CancelCallback.clear();
    CloseCallback.clear();
}

void BaseDialog::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

void BaseDialog::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {}", nameOf(m_dialog_id));
}

} // namespace quorvel
