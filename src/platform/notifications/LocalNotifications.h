#pragma once

#include "base/Event.h"
#include "base/Task.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tindral {

struct NotificationChannel {
    static constexpr int defaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = defaultImportance;
    std::string groupId;
    std::string groupName;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    /// In milliseconds since 1970.
    std::int64_t fireTime = 0;
};

/// The phone's service for reminders. The desktop shows none: it records them, and reports each as it falls due.
class LocalNotifications : public Tracked {
public:
    using Notifications = std::map<int, LocalNotification>;

    static LocalNotifications& Instance();

    void registerChannel(NotificationChannel channel) { m_channels.push_back(std::move(channel)); }
    /// Asks the player; nothing waits for the answer.
    void requestPermission() { m_permissionRequested = true; }
    /// The notification's id, which is above 0 unless it was refused.
    int schedule(LocalNotification notification);
    /// Whether it is still to come or already in the tray. An unknown id is ignored.
    void cancel(int id);

    const std::vector<NotificationChannel>& channels() const { return m_channels; }
    bool wasPermissionRequested() const { return m_permissionRequested; }
    const Notifications& scheduled() const { return m_scheduled; }
    const Notifications& tray() const { return m_tray; }

    /// The notification of this id has entered the tray.
    Event<int> received;

private:
    void deliverDue();

    std::vector<NotificationChannel> m_channels;
    Notifications m_scheduled;
    Notifications m_tray;
    Task m_delivery;
    bool m_permissionRequested = false;
};

} // namespace tindral
