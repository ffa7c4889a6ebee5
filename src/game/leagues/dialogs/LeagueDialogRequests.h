// The data of league dialogs that wait in the modal queue, handed to each when it is shown: the instance that exists
// when a request is made may be the one that is closing.
#pragma once

#include "base/Action.h"
#include "game/leagues/ZorvenleaguePayload.h"

#include <deque>
#include <optional>

namespace quorvel {

class LeagueDialogRequests {
public:
    /// Queues the dialog of `payload.DialogType`, which takes `payload` when it comes up.
    static void open(ZorvenleaguePayload payload, Action<> onClose);
    /// The oldest payload waiting for that dialog.
    static std::optional<ZorvenleaguePayload> take(DialogId dialog);

private:
    static std::deque<ZorvenleaguePayload>& waiting();
};

} // namespace quorvel
