#include "base/Log.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {

/// The frames that the next of an open dialog's kind waits before its first slice: the open one's own busy frames.
constexpr int sparedWait = 10;

template <class Content>
bool holds(const DialogRequest& request) {
    return std::holds_alternative<Content>(request.content);
}

bool isDailyClaim(const DialogRequest& request) {
    return request.id == DialogId::ClaimDailyRewardsDialog && holds<LootBoxOpeningContent>(request);
}

template <class Content>
void present(BaseDialog& dialog, const Content& content) {
    if (auto* presenter = dynamic_cast<DialogPresenter_i<Content>*>(&dialog))
        presenter->present(content);
}

} // namespace

void DialogManager::submit(DialogRequest request) {
    if (m_flushing) {
        if (request.CloseCallback)
            runLogged("close callback", request.CloseCallback);
        return;
    }
    if (mustDefer(request)) {
        // The next of a kind that is open (a second case of a promotion) follows it in the frame that closes it: it is
        // made ahead meanwhile, so that this frame does not make it whole beside freeing the one before.
        if (followsItsKind(request) && !holds<MainModalContent>(request))
            makeSpare(request.id, true, sparedWait, true);
        // A level-up is filed with the league's case openings; the replay knows it by its content.
        if (holds<PlayerLevelUpContent>(request))
            request.id = DialogId::LootBoxOpeningDialogZorvenleague;
        m_dialogCache.push_back(std::move(request));
        return;
    }

    const bool urgent = isDailyClaim(request);
    const QueDialogPayload entry = prepare(std::move(request));
    if (currentPayload)
        m_queList.insert(urgent ? m_queList.begin() : m_queList.end(), entry);
    else
        currentPayload = entry;
    if (urgent) {
        entry.Dialog->object()->setParent(m_container);
        reveal(*entry.Dialog);
    }
}

bool DialogManager::mustDefer(const DialogRequest& request) const {
    // There is one instance of a dialog, so a second request would overwrite the data and callback of the first.
    return followsItsKind(request) || (m_hasPlaying && !holds<InterstitialContent>(request) && !isDailyClaim(request));
}

bool DialogManager::followsItsKind(const DialogRequest& request) const {
    const auto live = findDialog(request.id);
    return live && (isQueued(live) || live->isClosing());
}

bool DialogManager::isQueued(const Ref<BaseDialog>& dialog) const {
    return (currentPayload && currentPayload->Dialog == dialog) ||
           std::ranges::count(m_queList, dialog, &QueDialogPayload::Dialog) > 0;
}

DialogManager::QueDialogPayload DialogManager::prepare(DialogRequest request) {
    const auto dialog = GetDialog(request.id, holds<MainModalContent>(request));
    const Action<> endEntry = guarded(this, [this, dialog] { endEntryOf(dialog); });

    if (holds<MainModalContent>(request)) {
        dialog->UnsubscribeAll();
        dialog->CloseCallback.add(endEntry);
        announceOpen(*dialog);
        return {dialog, std::move(request.CloseCallback)};
    }

    std::visit([&](const auto& content) { present(*dialog, content); }, request.content);
    if (holds<OneTimeOfferContent>(request) || holds<InterstitialContent>(request)) {
        // An offer's callback begins the next step of its sequence, which is to find the queue free.
        const char* note = holds<InterstitialContent>(request) ? "Close interstitial!" : "CloseOneTime offer!";
        dialog->CloseCallback.add([note, endEntry, endCallback = std::move(request.CloseCallback)] {
            QuorvelLogger::Log(note);
            endEntry();
            if (endCallback)
                endCallback();
        });
    } else {
        dialog->OnSetClose(request.CloseCallback);
        dialog->CloseCallback.add(endEntry);
    }
    return {dialog, {}};
}

void DialogManager::OnCueDone() {
    if (!currentPayload)
        return;
    const auto dialog = currentPayload->Dialog;
    if (const Action<> callback = std::exchange(currentPayload->CloseCallback, {}))
        callback();
    // The callback may have closed the dialog itself, and so have moved the queue on.
    if (currentPayload && currentPayload->Dialog == dialog) {
        currentPayload.reset();
        m_hasPlaying = false;
    }
}

void DialogManager::endEntryOf(const Ref<BaseDialog>& dialog) {
    if (currentPayload && currentPayload->Dialog == dialog) {
        OnCueDone();
        return;
    }
    const auto waiting = std::ranges::find(m_queList, dialog, &QueDialogPayload::Dialog);
    if (waiting == m_queList.end())
        return;
    const Action<> callback = std::move(waiting->CloseCallback);
    m_queList.erase(waiting);
    if (callback)
        callback();
}

void DialogManager::advanceQueue() {
    if (currentPayload)
        return;
    if (!m_queList.empty()) {
        currentPayload = std::move(m_queList.front());
        m_queList.pop_front();
    } else if (!m_dialogCache.empty()) {
        DialogRequest record = std::move(m_dialogCache.front());
        m_dialogCache.pop_front();
        AssesDialogRequirements(std::move(record));
    }
}

void DialogManager::CloseAllAndFlush() {
    // What the endings ask for ends at once in turn.
    const bool outermost = !std::exchange(m_flushing, true);
    for (const Ref<BaseDialog>& dialog : std::vector(m_dialogs))
        if (dialog)
            remove(dialog);
    // Entries whose dialogs went by other ways, and the requests that never had one.
    if (currentPayload)
        OnCueDone();
    currentPayload.reset();
    m_hasPlaying = false;
    for (const QueDialogPayload& entry : std::exchange(m_queList, {}))
        if (entry.CloseCallback)
            runLogged("close callback", entry.CloseCallback);
    for (const DialogRequest& request : std::exchange(m_dialogCache, {}))
        if (request.CloseCallback)
            runLogged("close callback", request.CloseCallback);
    if (outermost)
        m_flushing = false;
}

void DialogManager::AssesDialogRequirements(DialogRequest record) {
    if (holds<PlayerLevelUpContent>(record))
        record.id = DialogId::PlayerLevelUpDialog;
    submit(std::move(record));
}

} // namespace quorvel
