#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// One tab of the main screen's content area. Delays are milliseconds; without one the call acts at once.
class TabView : public Component {
public:
    Task Show(int delayTime = 0);
    Task Hide(int delayTime = 0);
    /// Starts making, over the frames before the tab is first shown, what would cost that frame too much.
    virtual void makeAhead() {}

protected:
    /// The tab has been switched on, or was on already.
    virtual void onShow() {}
    /// The tab is about to be switched off, or is off already.
    virtual void onHide() {}
};

} // namespace quorvel
