/*
 * Makes, shows and removes dialogs, and keeps the live ones in one list that lookups by id go
 * through. Opening takes the live instance or creates a hidden one, then reveals it and tells the
 * listed dialogs. Closing unlists the dialog before it is destroyed, then runs the callbacks that
 * end a queue entry. Queued dialogs are shown from the update, one entry at a time. A count of
 * covering dialogs decides when the screens go off and on.
 */
#include "game/ui/dialogs/DialogManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"
#include "game/ui/Callbacks.h"
#include "game/ui/LastingInstance.h"
#include "game/ui/trail/AnimationRootManager.h"

namespace quorvel {

REGISTER_COMPONENT(DialogManager);

namespace {

/// Stands in for a dialog that has no template.
class BlankDialog : public BaseDialog {
    // Closing through `OnClose` runs the close callbacks, as for a real dialog.
    void onUpdate() override { OnClose(); }
};

} // namespace

void DialogManager::bind(Binder& scene) {
    scene.field("sceneGroup", sceneGroup);
    scene.field("m_container", m_container);
    scene.field("m_stackContainer", m_stackContainer);
}

void DialogManager::onWake() {
    if (!becomeLastingInstance(*this))
        return;
    // As the popups do: a dialog's first opening then makes it from a compiled template.
    std::vector<Template> templates;
    // Ids are taken to run from 1 without a gap: the first one without a name ends the loop.
    for (int id = 1; !nameOf(DialogId(id)).empty(); ++id)
        templates.emplace_back(std::string(nameOf(DialogId(id))));
    Template::preloadOverFrames(std::move(templates));
}

void DialogManager::onUpdate() {
    stepSpares();
    if (!currentPayload)
        return;
    // The dialog went without ending its entry; ending it here keeps the queue from standing
    // still.
    if (!currentPayload->Dialog) {
        OnCueDone();
        advanceQueue();
    } else if (!std::exchange(m_hasPlaying, true)) {
        // Reached once for each entry, because the exchange sets the flag. The copied Ref stays
        // valid even if the showing ends the entry and so changes `currentPayload`.
        show(Ref(currentPayload->Dialog));
    }
}

Ref<BaseDialog> DialogManager::findDialog(DialogId id) const {
    const auto found =
        std::ranges::find_if(m_dialogs, [id](const auto& dialog) { return dialog && dialog->m_dialog_id == id; });
    return found == m_dialogs.end() ? nullptr : *found;
}

bool DialogManager::IsDisplayed(DialogId id) const {
    const auto dialog = findDialog(id);
    return dialog && dialog->isActiveInHierarchy();
}

Ref<BaseDialog> DialogManager::GetDialog(DialogId id, bool shouldAddChild) {
    // Set even when a live instance is found, as `ShowLootCaseAnimationView` goes by the last id
    // asked for.
    m_currentDialgId = id;
    if (auto live = findDialog(id))
        return live;

    auto dialog = create(id);
    dialog->m_dialog_id = id;
    // Must come before the move to `m_container`, or the dialog would appear before it is opened.
    dialog->setActive(false);
    if (shouldAddChild)
        dialog->object()->setParent(m_container);
    m_dialogs.push_back(dialog);
    return dialog;
}

Ref<BaseDialog> DialogManager::create(DialogId id) {
    // A spare whose root has no dialog view falls through to the template.
    if (const auto spare = takeSpare(id))
        if (const auto dialog = spare->component<BaseDialog>())
            return dialog;
    const Template content{std::string(nameOf(id))};
    if (content.exists())
        return content.instantiate<BaseDialog>(m_stackContainer);
    Log::warning(fmt::format("No template for dialog {}", nameOf(id)));
    return SceneObject::create(nameOf(id), m_stackContainer)->addComponent<BlankDialog>();
}

void DialogManager::OpenDialog(DialogId id) {
    show(GetDialog(id));
}

void DialogManager::OpenDialog(DialogId id, const Action<>& acceptCallback, const Action<>& cancelCallback,
                               const Action<>& closeCallback) {
    const auto dialog = GetDialog(id);
    // A live instance may still hold the callbacks of an earlier request.
    dialog->UnsubscribeAll();
    addIfGiven(dialog->AcceptCallback, acceptCallback);
    addIfGiven(dialog->CancelCallback, cancelCallback);
    addIfGiven(dialog->CloseCallback, closeCallback);
    show(dialog);
}

void DialogManager::show(const Ref<BaseDialog>& dialog) {
    // A dialog may have been made long before its turn, and so lie under one that opened since.
    if (!dialog->isActiveInHierarchy()) {
        dialog->object()->setParent(m_container);
        dialog->object()->setAsLastSibling();
    }
    reveal(*dialog);
    // `Show` may already have closed the dialog; then its opening is not announced.
    if (!dialog->isClosing()) {
        announceOpen(*dialog);
        foresee(dialog->m_dialog_id);
    }
}

void DialogManager::announceOpen(const BaseDialog& dialog) {
    const int index = dialog.object()->siblingIndex();
    // Walks a copy, because a listener may open or close dialogs and so change the list.
    for (const auto& listener : std::vector(m_dialogs))
        if (listener)
            listener->OpenNotifier(dialog.m_dialog_id, index);
}

void DialogManager::reveal(BaseDialog& dialog) {
    if (dialog.coversScreens())
        cover(dialog);
    dialog.Show();
}

void DialogManager::CloseDialog(DialogId id) {
    if (const auto dialog = findDialog(id))
        remove(dialog);
    advanceQueue();
}

void DialogManager::SafeClose(DialogId id) {
    if (const auto dialog = findDialog(id))
        dialog->OnClose();
}

void DialogManager::CloseAllDialog() {
    // Hidden dialogs, such as those still waiting in the queue, are left.
    for (const auto& child : m_container->children())
        if (const auto dialog = child->component<BaseDialog>(); dialog && dialog->isActiveInHierarchy())
            remove(dialog);
    advanceQueue();
}

void DialogManager::remove(const Ref<BaseDialog>& dialog) {
    // Unlisting comes first: a repeated removal stops here, and a callback that asks for this id
    // no longer finds the dying instance.
    if (std::erase(m_dialogs, dialog) == 0)
        return;
    const int index = dialog->object()->siblingIndex();
    // From here on `OnClose` on this dialog returns at once.
    dialog->m_closing = true;
    // An entry of the queue ends with its callbacks however its dialog goes, so that whoever waits for it goes on.
    const Event<> ending = isQueued(dialog) ? dialog->CloseCallback : Event<>{};
    // The queue's callbacks were copied above, before this clears them. After `OnClose` they are
    // cleared already, so the copy is empty and nothing runs twice.
    dialog->UnsubscribeAll();
    dialog->Hide();
    dialog->object()->destroy();
    uncover(*dialog);
    for (const auto& listener : std::vector(m_dialogs))
        if (listener)
            listener->CloseNotifier(dialog->m_dialog_id, index);
    runLogged("close callback", [&ending] { ending(); });
    endEntryOf(dialog);
}

void DialogManager::cover(BaseDialog& dialog) {
    // The flag counts a dialog once however often this is called. Two covering dialogs make the
    // count 2; closing one leaves 1 and the screens stay off, closing the other gives 0 and they
    // return.
    if (!std::exchange(dialog.m_covering, true) && m_coveringCount++ == 0)
        DisableScreenGroup();
}

void DialogManager::uncover(BaseDialog& dialog) {
    if (std::exchange(dialog.m_covering, false) && --m_coveringCount == 0)
        EnableScreenGroup();
}

void DialogManager::SetDialogEnabled(bool isEnabled) {
    m_container->component<CanvasLayer>()->setEnabled(isEnabled);
}

void DialogManager::DisableScreenGroup() {
    for (const auto& member : sceneGroup)
        setActiveIfPresent(member, false);
}

void DialogManager::EnableScreenGroup() {
    for (const auto& member : sceneGroup) {
        // Reset while the member is still off, so that it comes back in its reset state.
        if (member && strings::lower(member->name()) == "animationsystem")
            member->component<AnimationRootManager>()->ResetAnimationSystem();
        setActiveIfPresent(member, true);
    }
}

void DialogManager::ShowLootCaseAnimationView() {
    if (m_currentDialgId != DialogId::LootBoxOpeningDialog)
        return;
    // Does nothing if the dialog is gone or its view lacks this interface.
    if (auto* opening = dynamic_cast<LootCaseAnimation_i*>(findDialog(m_currentDialgId).get()))
        opening->ShowLootCaseAnimationView();
}

} // namespace quorvel
