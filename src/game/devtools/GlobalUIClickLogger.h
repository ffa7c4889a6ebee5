// Writes to the log the names of the elements under a finger, in the frame that it comes down.
#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class GlobalUIClickLogger : public Component {
public:
    /// "[UI Clicked] name (Parent: parent)", the frontmost element first.
    static std::vector<std::string> linesAt(Vec2 screenPosition);

protected:
    void onUpdate() override;
};

} // namespace quorvel
