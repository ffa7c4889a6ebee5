#include "platform/notifications/LocalNotifications.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Random.h"

#include <algorithm>
#include <limits>

namespace tindral {

LocalNotifications& LocalNotifications::Instance() {
    return instanceOf<LocalNotifications>();
}

int LocalNotifications::schedule(LocalNotification notification) {
    // Callers keep ids across runs. With a counter, an old id would name someone else's new notification.
    const int id = Random().range(1, std::numeric_limits<int>::max());
    if (!m_scheduled.try_emplace(id, std::move(notification)).second)
        return 0;

    constexpr double checkPeriodMs = 1000;
    if (!m_delivery.isRunning())
        m_delivery = repeatEvery(this, checkPeriodMs, checkPeriodMs, [this] { deliverDue(); });
    return id;
}

void LocalNotifications::cancel(int id) {
    m_scheduled.erase(id);
    m_tray.erase(id);
}

void LocalNotifications::deliverDue() {
    const auto isDue = [](const auto& entry) { return entry.second.fireTime <= Clock::utcMillis(); };
    // Searched anew each time, because a receiver may schedule or cancel.
    for (auto due = std::ranges::find_if(m_scheduled, isDue); due != m_scheduled.end();
         due = std::ranges::find_if(m_scheduled, isDue)) {
        const int id = due->first;
        m_tray.insert(m_scheduled.extract(due));
        received(id);
    }
}

} // namespace tindral
