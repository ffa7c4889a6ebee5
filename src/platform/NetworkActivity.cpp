/*
 * Counts network operations through the use count of one shared object and lets settle run Qt's
 * events until none is left. Back ends take tokens from begin, register probes and report sends;
 * settle starts the probes, waits for the count to fall, and goes round again if something was
 * sent meanwhile.
 */
#include "platform/NetworkActivity.h"

#include "base/Instances.h"

#include <QCoreApplication>
#include <QTimer>

#include <vector>

namespace tindral {
namespace {

struct Activity {
    /// Every token shares this, so that its use count is the number of operations in flight, plus one.
    std::shared_ptr<const void> inFlight = std::make_shared<int>();
    std::vector<std::weak_ptr<std::function<void()>>> probes;
    bool sentSinceProbing = false;

    // With no operation the count is 1, the activity's own reference; two tokens make it 3.
    bool busy() const { return inFlight.use_count() > 1; }

    void probe() {
        // Cleared before the probes start, so that a send noted from here on asks for another
        // round.
        sentSinceProbing = false;
        // Goes through a copy, since a probe that registers another would change the vector under
        // the loop.
        for (const auto& entry : std::vector(probes))
            if (const auto start = entry.lock())
                (*start)();
    }
};

Activity& activity() {
    return instanceOf<Activity>();
}

} // namespace

bool NetworkActivity::settle(const std::function<void()>& serve, std::chrono::milliseconds limit) {
    // The timer is itself an event, so its end also wakes a wait for more events.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);
    const auto runEvents = [&](QEventLoop::ProcessEventsFlags flags) {
        QCoreApplication::processEvents(flags);
        if (serve)
            serve();
    };
    do {
        activity().probe();
        runEvents(QEventLoop::AllEvents);
        while (activity().busy() && deadline.isActive())
            runEvents(QEventLoop::WaitForMoreEvents);
    } while (activity().sentSinceProbing && deadline.isActive());

    // Without a running event loop Qt would never get to the objects that wait for `deleteLater`.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (!activity().busy())
        return true;
    // Stuck tokens keep the old counter, so neither their number nor their later release affects
    // the new one.
    activity().inFlight = std::make_shared<int>();
    return false;
}

NetworkActivity::Token NetworkActivity::begin() {
    return activity().inFlight;
}

NetworkActivity::Token NetworkActivity::addProbe(std::function<void()> probe) {
    // Entries whose token is gone are cleared out here; probe() merely skips them.
    std::erase_if(activity().probes, [](const auto& entry) { return entry.expired(); });
    auto token = std::make_shared<std::function<void()>>(std::move(probe));
    activity().probes.push_back(token);
    return token;
}

void NetworkActivity::noteSend() {
    activity().sentSinceProbing = true;
}

} // namespace tindral
