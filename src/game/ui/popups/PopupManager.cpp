/*
 * Keeps popups in two stores: a map with one instance per id and a list of further copies. Opening
 * goes through take, which finds or makes the popup and adds the callbacks, and then through show.
 * Closing removes the popup from its store and ends in discard, which destroys the object. Apart
 * from that, review info is fetched at start and used up by LaunchReview, which fetches again when
 * none is in hand.
 */
#include "game/ui/popups/PopupManager.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/Callbacks.h"
#include "game/ui/LastingInstance.h"

namespace quorvel {

REGISTER_COMPONENT(PopupManager);

void PopupManager::bind(Binder& scene) {
    scene.field("m_container", m_container);
}

void PopupManager::onWake() {
    if (!becomeLastingInstance(*this))
        return;
    applicationModel().BroadCastPopupAction.add(this, &PopupManager::OnReceivePopupSignal);
    // A popup is made from its template when it first opens; compiled beforehand, that frame costs less.
    std::vector<Template> templates;
    // Ids are read from 1 up to the first without a name, so they must run without a gap to be
    // preloaded. An id past a gap could still be made by create.
    for (int id = 1; !nameOf(PopupId(id)).empty(); ++id)
        templates.emplace_back(std::string(nameOf(PopupId(id))));
    Template::preloadOverFrames(std::move(templates));
}

void PopupManager::onStart() {
    _reviewRequest = startRoutine(InitReview());
}

void PopupManager::OnReceivePopupSignal(const PopupSignal& signal) {
    // Closes the single instance of the id; copies are not reached this way. A signal without a
    // payload is ignored.
    if (signal.EventType == PopupEvents::ClosePopup && signal.Payload)
        ClosePopup(signal.Payload->PopupId);
}

Ref<BasePopup> PopupManager::create(PopupId id) {
    auto popup = Template(std::string(nameOf(id))).instantiate<BasePopup>(m_container);
    popup->m_popup_id = id;
    // Stays hidden until show, so that callbacks and texts can be set first.
    popup->setActive(false);
    return popup;
}

Ref<BasePopup> PopupManager::GetPopup(PopupId id) {
    if (const auto found = popupDic.find(id); found != popupDic.end() && found->second)
        return found->second;
    return popupDic[id] = create(id);
}

Ref<BasePopup> PopupManager::GetPopupAsCopy(PopupId id) {
    auto popup = create(id);
    popup->AsCopy = true;
    popupCopyList.push_back(popup);
    return popup;
}

bool PopupManager::IsDisplayed(PopupId id) const {
    const auto found = popupDic.find(id);
    return found != popupDic.end() && found->second && found->second->isActiveInHierarchy();
}

Ref<BasePopup> PopupManager::take(PopupId id, bool asCopy, const Action<>& acceptCallback,
                                  const Action<>& cancelCallback) {
    auto popup = asCopy ? GetPopupAsCopy(id) : GetPopup(id);
    addIfGiven(popup->AcceptCallback, acceptCallback);
    addIfGiven(popup->CancelCallback, cancelCallback);
    return popup;
}

void PopupManager::show(BasePopup& popup) {
    if (!popup.isActiveInHierarchy())
        popup.object()->setAsLastSibling();
    popup.Show();
}

Ref<BasePopup> PopupManager::OpenAndGetPopup(PopupId id, const Action<>& acceptCallback, const Action<>& cancelCallback,
                                             std::string_view title, std::string_view description, bool asCopy,
                                             std::string_view buttonLabel) {
    auto popup = take(id, asCopy, acceptCallback, cancelCallback);
    popup->SetTitle(title);
    popup->SetDescription(description);
    popup->SetButtonLabel(buttonLabel);
    show(*popup);
    return popup;
}

void PopupManager::OpenPopup(PopupId id, const Action<>& acceptCallback, const Action<>& cancelCallback, bool asCopy) {
    show(*take(id, asCopy, acceptCallback, cancelCallback));
}

void PopupManager::discard(const Ref<BasePopup>& popup) {
    if (!popup)
        return;
    // Asked before Hide, while the popup still counts as active. One that is hidden, or whose
    // dimsScreen is false, leaves the dimmer alone.
    if (popup->isActiveInHierarchy() && popup->dimsScreen())
        m_container->invoke("fadeDimmer");
    popup->m_closed = true;
    popup->UnsubscribeAll();
    popup->Hide();
    popup->object()->destroy();
}

void PopupManager::ClosePopup(PopupId id) {
    // The entry leaves the map before discard runs, so a nested close of the same id finds
    // nothing. The next GetPopup makes a fresh instance.
    if (const auto entry = popupDic.extract(id))
        discard(entry.mapped());
}

void PopupManager::ClosePopupCopy(const Ref<BasePopup>& popup) {
    // Closing a copy twice, or passing a single instance, does nothing, since the list does not
    // hold it.
    if (std::erase(popupCopyList, popup) > 0)
        discard(popup);
}

void PopupManager::CloseAllPopup() {
    QuorvelLogger::LogError("CloseAllPopup");
    // Walks a copy of the map, because ClosePopup takes entries out of the real one and would
    // invalidate the iterator.
    for (const auto& [id, popup] : std::map(popupDic))
        if (IsDisplayed(id))
            ClosePopup(id);
    for (const auto& copy : std::exchange(popupCopyList, {}))
        discard(copy);
}

void PopupManager::OpenRateUsPopup(Action<> successCalback, Action<> failCallback) {
    startRoutine(LaunchReview(std::move(successCalback), std::move(failCallback)));
}

Routine PopupManager::InitReview() {
    QuorvelLogger::Log("InitReview");
    const auto request = ReviewService::current().requestReviewInfo();
    co_await until([&] { return request->isDone; });
    if (request->error == ReviewError::None)
        _playReviewInfo = request->info;
    else
        QuorvelLogger::LogError("InitReview Error:{}", nameOf(request->error));
}

// The callbacks come by value because the routine outlives the call that started it; references
// could dangle after the first wait.
Routine PopupManager::LaunchReview(Action<> successCalback, Action<> failCallback) {
    // The fetch from onStart may still be running. It is cancelled so that two requests do not
    // both write the info. If the new fetch fails, the launch goes ahead with an empty info.
    if (!_playReviewInfo) {
        _reviewRequest.cancel();
        co_await InitReview();
    }
    QuorvelLogger::Log("LaunchReview");
    // Emptying the member here makes the next launch fetch anew.
    const auto launch = ReviewService::current().launchReviewFlow(std::exchange(_playReviewInfo, {}));
    co_await until([&] { return launch->isDone; });

    const bool failed = launch->error != ReviewError::None;
    if (failed)
        QuorvelLogger::LogError("LaunchPlaystoreReview Error:{}", nameOf(launch->error));
    else
        QuorvelLogger::Log("Rate Us Popup Launch Successful");
    // An empty callback is skipped, but the matching event is raised either way, after the
    // callback.
    if (const Action<>& callback = failed ? failCallback : successCalback)
        callback();
    (failed ? RateFailure : RateSuccess)();
}

} // namespace quorvel
