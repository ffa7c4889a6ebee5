/*
 * Switches a tab on or off after an optional delay, calling onShow once the tab is active and
 * onHide while it still is. The tab may be destroyed during the wait, so both check isAlive before
 * touching it.
 */
#include "game/home/tabs/TabView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(TabView);

Task TabView::Show(int delayTime) {
    if (delayTime > 0)
        co_await delay(delayTime);
    if (!isAlive())
        co_return;
    setActive(true);
    onShow();
}

Task TabView::Hide(int delayTime) {
    if (delayTime > 0)
        co_await delay(delayTime);
    if (!isAlive())
        co_return;
    onHide();
    setActive(false);
}

} // namespace quorvel
