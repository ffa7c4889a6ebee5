#pragma once

#include "game/model/signals/Signals.h"
#include "game/ui/popups/BasePopup.h"
#include "platform/review/ReviewService.h"

#include <map>

namespace quorvel {

/// Opens popups by id, each as the single instance of its id or as a further copy, and asks for store reviews.
///
/// A popup's template has the name of its id, with the view on its root.
class PopupManager : public Component {
public:
    static Ref<PopupManager> GetInstance() { return sceneInstance<PopupManager>(); }

    /// The single instance, which is made (hidden) when there is none.
    Ref<BasePopup> GetPopup(PopupId id);
    /// Empty when the popup is of another class.
    template <class View>
    Ref<View> GetPopup(PopupId id) {
        return GetPopup(id).as<View>();
    }
    Ref<BasePopup> GetPopupAsCopy(PopupId id);
    /// Whether the single instance is on screen.
    bool IsDisplayed(PopupId id) const;

    /// The callbacks are added to those that the popup has. An empty text empties its label.
    Ref<BasePopup> OpenAndGetPopup(PopupId id, const Action<>& acceptCallback, const Action<>& cancelCallback,
                                   std::string_view title, std::string_view description, bool asCopy = false,
                                   std::string_view buttonLabel = {});
    void OpenPopup(PopupId id, const Action<>& acceptCallback, const Action<>& cancelCallback, std::string_view title,
                   std::string_view description, bool asCopy = false, std::string_view buttonLabel = {}) {
        OpenAndGetPopup(id, acceptCallback, cancelCallback, title, description, asCopy, buttonLabel);
    }
    /// These two leave the texts alone.
    void OpenPopup(PopupId id, const Action<>& acceptCallback, const Action<>& cancelCallback, bool asCopy = false);
    void OpenPopup(PopupId id, bool asCopy = false) { OpenPopup(id, {}, {}, asCopy); }

    // None of these runs a popup's callbacks.
    void ClosePopup(PopupId id);
    void ClosePopupCopy(const Ref<BasePopup>& popup);
    /// All but the single instances that are hidden.
    void CloseAllPopup();

    void OpenRateUsPopup(Action<> successCalback, Action<> failCallback);
    Routine LaunchReview(Action<> successCalback, Action<> failCallback);

    Event<> RateSuccess;
    Event<> RateFailure;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;

private:
    Ref<BasePopup> create(PopupId id);
    Ref<BasePopup> take(PopupId id, bool asCopy, const Action<>& acceptCallback, const Action<>& cancelCallback);
    static void show(BasePopup& popup);
    void discard(const Ref<BasePopup>& popup);
    void OnReceivePopupSignal(const PopupSignal& signal);
    Routine InitReview();

    Ref<SceneObject> m_container;
    std::map<PopupId, Ref<BasePopup>> popupDic;
    std::vector<Ref<BasePopup>> popupCopyList;

    /// Fetched in advance, so that the prompt comes up without a wait; good for one launch.
    std::optional<ReviewInfo> _playReviewInfo;
    Task _reviewRequest;
};

} // namespace quorvel
