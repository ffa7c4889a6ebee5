/*
 * Carries a popup from opening to closing and holds its accept and cancel callbacks. A click runs
 * the matching callback and then, except for OnClickCancelNoClose, closes the popup. Closing goes
 * through PopupManager or a broadcast and drops the callbacks. The text setters skip labels the
 * scene does not provide.
 */
#include "game/ui/popups/BasePopup.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/ApplicationModel.h"
#include "game/ui/Callbacks.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(BasePopup);

void BasePopup::bind(Binder& scene) {
    scene.optional("m_titleText", m_titleText);
    scene.optional("m_descriptionText", m_descriptionText);
    scene.optional("m_buttonLabelText", m_buttonLabelText);
    scene.optional("m_buttonLabelCancelText", m_buttonLabelCancelText);
    scene.optional("anim", anim);
    scene.optional("animController", animController);
    scene.field("m_openSound", m_openSound);
    // These methods are virtual, so a call through such a pointer reaches the override of a
    // derived popup.
    scene.handler("OnClickAccept", &BasePopup::OnClickAccept);
    scene.handler("OnClickCancel", &BasePopup::OnClickCancel);
    scene.handler("OnClickCancelNoClose", &BasePopup::OnClickCancelNoClose);
    scene.handler("OnClose", &BasePopup::OnClose);
}

void BasePopup::Show() {
    // Checked before activation, so showing a popup that is already visible makes no sound.
    if (!isActiveInHierarchy())
        playSound(m_openSound);
    setActive(true);
    if (animController)
        animController->setTrigger("OpenTrigger");
}

void BasePopup::OnClose() {
    // The signal names only the id, which by now may be that of a successor.
    if (m_closed)
        return;
    // A copy is closed by its own pointer, because the broadcast carries only an id and could not
    // tell it from another popup with the same one.
    if (AsCopy)
        PopupManager::GetInstance()->ClosePopupCopy(this);
    else
        broadcastPopup(PopupEvents::ClosePopup, m_popup_id);
    UnsubscribeAll();
}

void BasePopup::OnClickAccept() {
    // The callback has to run first, since OnClose clears it.
    AcceptCallback();
    OnClose();
}

void BasePopup::OnClickCancel() {
    CancelCallback();
    OnClose();
}

void BasePopup::OnAccept(const Action<>& callback) {
    // An empty callback leaves the earlier one in place.
    replaceIfGiven(AcceptCallback, callback);
    // Once true it stays true here, even after UnsubscribeAll has cleared the callback itself.
    HasAcceptCallback = HasAcceptCallback || callback;
}

void BasePopup::OnCancel(const Action<>& callback) {
    replaceIfGiven(CancelCallback, callback);
    HasCancelCallback = HasCancelCallback || callback;
}

void BasePopup::UnsubscribeAll() {
    UnsubscribeAcceptCallback();
    UnsubscribeCancelCallback();
}

void BasePopup::SetTitle(std::string_view value) {
    setTextIfPresent(m_titleText, value);
}

void BasePopup::SetTitle(std::string_view value, Color color) {
    // The text goes through the other overload, which makes its own check for the label.
    if (m_titleText)
        m_titleText->setColor(color);
    SetTitle(value);
}

void BasePopup::SetDescription(std::string_view value) {
    setTextIfPresent(m_descriptionText, value);
}

void BasePopup::SetButtonLabel(std::string_view value) {
    setTextIfPresent(m_buttonLabelText, value);
}

void BasePopup::setTextIfPresent(const Ref<Text>& label, std::string_view value) {
    if (label)
        label->setText(value);
}

} // namespace quorvel
