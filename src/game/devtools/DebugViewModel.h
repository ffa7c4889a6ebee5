// The text of the on-screen debug overlay: messages that a developer adds, kept for the whole run.
#pragma once

#include "base/Event.h"

#include <string>

namespace quorvel {

class DebugViewModel {
public:
    static DebugViewModel& GetInstance();

    void AddMessage(std::string_view message);
    void Clear() { Contents.clear(); }

    /// The whole text, after each message.
    Event<std::string> AddLogEvent;
    std::string Contents;
};

} // namespace quorvel
