/*
 * Keeps league dialog payloads in one static queue: open stores the payload before it asks the
 * manager for the dialog, and the dialog's Show fetches it through take.
 */
#include "game/leagues/dialogs/LeagueDialogRequests.h"

#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>

namespace quorvel {

std::deque<ZorvenleaguePayload>& LeagueDialogRequests::waiting() {
    static std::deque<ZorvenleaguePayload> requests;
    return requests;
}

void LeagueDialogRequests::open(ZorvenleaguePayload payload, Action<> onClose) {
    const DialogId dialog = payload.DialogType;
    const auto dialogs = DialogManager::GetInstance();
    if (!dialogs) {
        // With no manager nothing is queued, and onClose runs at once so that a caller waiting on
        // it can go on.
        if (onClose)
            onClose();
        return;
    }
    waiting().push_back(std::move(payload));
    dialogs->OpenDialogAsMainModal(dialog, std::move(onClose));
}

std::optional<ZorvenleaguePayload> LeagueDialogRequests::take(DialogId dialog) {
    auto& requests = waiting();
    // The search starts at the front, so two requests for the same dialog are served in the order
    // they were made.
    const auto found = std::ranges::find(requests, dialog, &ZorvenleaguePayload::DialogType);
    if (found == requests.end())
        return std::nullopt;
    // Moved out first, since erase destroys the element.
    ZorvenleaguePayload payload = std::move(*found);
    requests.erase(found);
    return payload;
}

} // namespace quorvel
