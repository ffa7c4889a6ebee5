#pragma once

#include "base/Event.h"
#include "game/model/signals/Signals.h"

namespace quorvel {

/// Reminds the player through the phone's notifications. An event id has one at most: a new one replaces the last.
class NotificationManager : public Tracked {
public:
    NotificationManager();
    static NotificationManager& Instance();

    /// Registers the channel, asks for permission and starts to answer `NotificationSend`. Only the first call counts.
    void Initialize();

    /// Due in `millis` milliseconds.
    void SendNotification(const std::string& title, const std::string& body, const std::string& id,
                          std::int64_t millis);
    void remindOfFreeCase(std::int64_t millis);
    /// The first day of the streak has index 0.
    void remindOfDailyReward(int dayIndex, std::int64_t millis);
    static void CancelNotificationById(const std::string& eventId);

    /// A reminder fell due while the player was here, and was taken out of the tray.
    Event<> ReceivedInForeground;

private:
    static void ManageNotificationChannelAndroid();
    static void OnSendReady(const std::string& title, const std::string& body, std::int64_t deliveryTime,
                            const std::string& id);
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void onReceived(int notificationId) const;

    bool m_isInitialized = false;
    bool inForeground = true;
};

} // namespace quorvel
