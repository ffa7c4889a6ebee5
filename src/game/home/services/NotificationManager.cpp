/*
 * Schedules, replaces and cancels local phone notifications, each filed under an event id.
 * SendNotification, which the two remindOf methods use, turns a delay into a UTC time, while
 * OnReceiveLocalSignal takes a finished time from a JSON payload; both cancel the old reminder and
 * then go through OnSendReady. What links these calls is a preference per event id that holds the
 * platform's notification id, so a reminder can still be cancelled after a restart. Initialize has
 * to run before signals are answered and the channel exists.
 */
#include "game/home/services/NotificationManager.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Instances.h"
#include "base/Json.h"
#include "engine/app/Application.h"
#include "files/JsonText.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/Saturating.h"
#include "platform/Preferences.h"
#include "platform/notifications/LocalNotifications.h"

#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

// Registration and scheduling must name the same channel, as Android drops a notification whose
// channel is not registered.
constexpr auto channelId = "channel_tindral";

// The empty defaults matter: a std::string must not be built from a null pointer, and
// remindOfDailyReward passes a default Reminder on when the day has no entry.
struct Reminder {
    const char* title = "";
    const char* body = "";
};

// Ordered by streak day, with index 0 for day 1, so index 6 is the final day's text.
constexpr std::array<Reminder, 7> dailyReminders{{
    {"Daily Rewards are Waiting!", "Rack 'em up! Log in now to claim your daily bonus."},
    {"Don't Miss Day 2!", "\u200bYour next daily reward is ready. Claim it now and keep your winning streak alive!"},
    {"Three-Day Streak!",
     "You've logged in for three days straight. Your bonus is bigger than ever. Claim it now! It's an easy shot."},
    {"Your Day 4 Bonus Is Here",
     "Time to make another play! Log in now to claim your next bonus and continue your winning streak!"},
    {"Five-Day Streak!", "Amazing! You’re on a five-day streak. Your bonus is waiting. The table is hot!"},
    {"The Countdown to the Final Day!",
     "Your Day 6 bonus is ready. Just one more day until the biggest reward. You’re on the eight ball!"},
    {"Final Day Reward!",
     "\u200b\u200bYou made it! Claim your biggest reward on Day 7 of your login streak! You've cleared the table!"},
}};

// The id "freecase" is kept under "freecase_notification".
std::string preferenceKey(const std::string& eventId) {
    return eventId + "_notification";
}

// A missing member, one that is not a string and a document that did not parse all come out as an
// empty string, so the caller needs just one test.
std::string textMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string{};
}

} // namespace

NotificationManager::NotificationManager() {
    Application::focusChanged.add(this, [this](bool focused) { inForeground = focused; });
    // Hooked here and not in Initialize, so a claimed free case is answered from the moment the
    // instance exists.
    CueCaseManager::FreeCueCaseClaimed.add(this, &NotificationManager::remindOfFreeCase);
}

NotificationManager& NotificationManager::Instance() {
    return instanceOf<NotificationManager>();
}

void NotificationManager::Initialize() {
    // exchange sets the flag and hands back its old value, so a second call leaves before it can
    // add the handlers twice.
    if (std::exchange(m_isInitialized, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &NotificationManager::OnReceiveLocalSignal);
    LocalNotifications::Instance().received.add(this, &NotificationManager::onReceived);
    ManageNotificationChannelAndroid();
}

void NotificationManager::ManageNotificationChannelAndroid() {
    LocalNotifications& service = LocalNotifications::Instance();
    service.registerChannel({.id = channelId,
                             .name = "Default Channel",
                             .description = "Generic notifications",
                             .groupId = "Main",
                             .groupName = "Main notifications"});
    service.requestPermission();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body, const std::string& id,
                                           std::int64_t millis) {
    // Must come first: OnSendReady overwrites the stored id, after which the old notification
    // could no longer be found, and a later cancel would hit the new one.
    CancelNotificationById(id);
    OnSendReady(title, body, addSaturating(Clock::utcMillis(), millis), id);
}

void NotificationManager::remindOfFreeCase(std::int64_t millis) {
    SendNotification("Psst, You've Earned This", "Your free case is here. Claim your reward now!", "freecase", millis);
}

void NotificationManager::remindOfDailyReward(int dayIndex, std::int64_t millis) {
    // A negative index becomes a huge unsigned number, so the one comparison below covers both
    // ends: 6 finds the last entry, while 7 and -1 get the blank one.
    const auto day = static_cast<std::size_t>(dayIndex);
    const Reminder reminder = day < dailyReminders.size() ? dailyReminders.at(day) : Reminder{};
    SendNotification(reminder.title, reminder.body, "dailyrewards", millis);
}

void NotificationManager::OnSendReady(const std::string& title, const std::string& body, std::int64_t deliveryTime,
                                      const std::string& id) {
    const int notificationId = LocalNotifications::Instance().schedule({.title = title,
                                                                        .text = body,
                                                                        .smallIcon = "icon_0",
                                                                        .largeIcon = "icon_1",
                                                                        .channelId = channelId,
                                                                        .fireTime = deliveryTime});
    // An id of zero or less is not stored, so the preference holds only ids that a later cancel
    // can use.
    if (notificationId > 0)
        Preferences::setInt(preferenceKey(id), notificationId);
    QuorvelLogger::Log("Notification Schedule: Title:{}, Body:{}, deliveryTime:{}", title, body, deliveryTime);
}

void NotificationManager::CancelNotificationById(const std::string& eventId) {
    const std::string key = preferenceKey(eventId);
    if (!Preferences::hasKey(key))
        return;
    const int notificationId = Preferences::getInt(key);
    QuorvelLogger::Log("Cancel Notification:{}--{}", key, notificationId);
    LocalNotifications::Instance().cancel(notificationId);
}

void NotificationManager::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType != LocalEvents::NotificationSend || !signal.Payload)
        return;
    const Json request = tindral::files::parseJsonOrDiscarded<Json>(signal.Payload->text());
    const std::string id = textMember(request, "id");
    const std::string title = textMember(request, "title");
    const std::string body = textMember(request, "body");
    const auto deliveryTime = dateText::parse(textMember(request, "deliveryTime"));
    // Checked before anything is cancelled, so an incomplete request leaves the reminder already
    // pending under that id untouched.
    if (id.empty() || title.empty() || body.empty() || !deliveryTime)
        return;
    CancelNotificationById(id);
    OnSendReady(title, body, *deliveryTime, id);
}

void NotificationManager::onReceived(int notificationId) const {
    // In the background the notification stays in the tray for the player to find.
    if (!inForeground)
        return;
    LocalNotifications::Instance().cancel(notificationId);
    ReceivedInForeground();
}

} // namespace quorvel
