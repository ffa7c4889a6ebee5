/*
 * Sends signals to the listening views and keeps the trail of screen changes that the way back
 * follows. The free functions build a signal and pass it to the one shared model, which
 * applicationModel() creates on demand. Local signals go through BroadcastLocalEvents, which
 * records a screen change before the listeners hear of it. Back() shortens that trail and signals
 * the listeners directly.
 */
#include "game/model/ApplicationModel.h"

#include "base/Log.h"
#include "game/model/records/vOPlayerData.h"

namespace quorvel {

void ApplicationModel::BroadcastLocalEvents(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::ChangeScreen && signal.Payload) {
        PageHistory.push_back(*signal.Payload);
        NavigationHistory.push_back(signal.NavigationId.value_or(NavigationButtonId::None));
    }
    BroadCastLocalAction(signal);
}

void ApplicationModel::Back() {
    Log::info("Back: ApplicationModel: ");
    // The last entry is the current screen, so going back needs one more before it.
    if (PageHistory.size() < 2)
        return;
    // The signal pairs the page returned to with the tab of the page being left. With pages A, B
    // and tabs x, y, listeners get A with y, and A, x remain.
    const NavigationButtonId left = NavigationHistory.back();
    PageHistory.pop_back();
    NavigationHistory.pop_back();

    // Straight to the listeners, so that the way back does not enter the histories.
    BroadCastLocalAction({{}, LocalEvents::ChangeScreen, PageHistory.back(), left});
    BroadcastAnimationEvents({{}, LocalEvents::AnimationEventAllowDataMovement, {}, NavigationButtonId::None});
}

void ApplicationModel::ShowCurrentDivision() {
    if (PlayerData)
        PlayerData->DivisionIdOld = PlayerData->DivisionId;
    broadcast(LocalEvents::DivisionHeaderUpdate);
}

bool ApplicationModel::ShowsAnEarlierDivision() const {
    // False without a player; otherwise an old division of 3 and a present one of 4 give true
    // until ShowCurrentDivision levels them.
    return PlayerData && PlayerData->DivisionIdOld != PlayerData->DivisionId;
}

ApplicationModel& applicationModel() {
    ModelManager& models = ModelManager::Instance();
    auto model = models.GetModel<ApplicationModel>(ModelNames::MODEL_APPLICATION);
    if (!model) {
        model = std::make_shared<ApplicationModel>();
        models.AddModel(model, ModelNames::MODEL_APPLICATION);
    }
    return *model;
}

void broadcast(LocalEvents event, NavigationButtonId navigation) {
    applicationModel().BroadcastLocalEvents({{}, event, {}, navigation});
}

void broadcast(LocalEvents event, vOLocalPayload payload, NavigationButtonId navigation) {
    applicationModel().BroadcastLocalEvents({{}, event, std::move(payload), navigation});
}

void broadcastMessage(LocalEvents event, std::string message) {
    applicationModel().BroadcastLocalEvents({std::move(message), event, {}, NavigationButtonId::None});
}

void changeScreen(ScreenNames screen, NavigationButtonId navigation) {
    // The payload is what makes BroadcastLocalEvents record this change in the histories.
    broadcast(LocalEvents::ChangeScreen, {.Id = 1, .Name = screen}, navigation);
}

void broadcastAnimation(LocalEvents event, NavigationButtonId navigation) {
    applicationModel().BroadcastAnimationEvents({{}, event, {}, navigation});
}

void broadcastAnimation(LocalEvents event, vOLocalPayload payload, NavigationButtonId navigation) {
    applicationModel().BroadcastAnimationEvents({{}, event, vOAnimationPayload{std::move(payload)}, navigation});
}

void broadcastPopup(PopupEvents event, PopupId popup) {
    applicationModel().BroadcastPopupEvents({{}, event, vOPopupPayload{popup}, NavigationButtonId::None});
}

} // namespace quorvel
