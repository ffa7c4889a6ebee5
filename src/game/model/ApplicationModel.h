#pragma once

#include "base/Event.h"
#include "game/model/ModelManager.h"
#include "game/model/records/RecordList.h"
#include "game/model/signals/Signals.h"

namespace quorvel {

class InventoryCue;
struct UserProfile;
struct vOCueCardData;
struct vODivisionData;
struct vOLeaderboardData;
struct vOLocationData;
struct voNavigationData;
struct vOPlayerData;
struct vORoomData;
struct vOShopCardData;
struct vOShopCardDataV2;
struct vOUserData;

/// The data that several screens share, and the three channels on which views signal each other.
///
///     applicationModel().BroadCastLocalAction.add(this, &ShopView::OnReceiveLocalSignal);
///     broadcast(LocalEvents::RefreshShopData);
class ApplicationModel : public ApplicationModelBase_i {
public:
    Event<LocalSignal> BroadCastLocalAction;
    Event<PopupSignal> BroadCastPopupAction;
    Event<AnimationSignal> BroadCastAnimationSignalAction;

    /// A screen change that has a payload also enters the histories.
    void BroadcastLocalEvents(const LocalSignal& signal);
    void BroadcastPopupEvents(const PopupSignal& signal) const { BroadCastPopupAction(signal); }
    void BroadcastAnimationEvents(const AnimationSignal& signal) const { BroadCastAnimationSignalAction(signal); }

    /// Returns to the previous screen, if there is one.
    void Back();

    void ResetOpponentData() { OpponentData.reset(); }
    void ResetPlayerData() { PlayerData.reset(); }

    /// The division that the home screen shows becomes the player's own, and the views that show it are told.
    void ShowCurrentDivision();
    /// The player's division has moved since the home screen last showed it.
    bool ShowsAnEarlierDivision() const;

    // Each of these is null until something sets it.
    std::shared_ptr<vOLocationData> PracticeRoom;
    std::shared_ptr<vOPlayerData> OpponentData;
    std::shared_ptr<vOPlayerData> PlayerData;
    std::shared_ptr<vOUserData> UserData;
    std::shared_ptr<quorvel::UserProfile> UserProfile;
    std::shared_ptr<vORoomData> CurrentRoomData;
    std::shared_ptr<vOShopCardData> CurrentShopItemSelected;

    // Empty until the start-up data is read.
    RecordList<voNavigationData> NavigationDataList;
    RecordList<vOLocationData> LocationDataList;
    RecordList<vOCueCardData> CueDataList;
    RecordList<vOShopCardData> ShopDataList;
    RecordList<vOShopCardDataV2> ShopDataList2;

    RecordList<vOShopCardDataV2> ShopReelList;
    RecordList<InventoryCue> CueProductList;
    RecordList<vOLeaderboardData> LeaderboardDataList;
    RecordList<vOLeaderboardData> TopLeaderBoardDataList;
    RecordList<vODivisionData> DivisionDataList;

    /// The screen changes, oldest first; entry i of both lists comes from the same change.
    std::vector<vOLocalPayload> PageHistory;
    std::vector<NavigationButtonId> NavigationHistory;
    /// The tab that the main screen shows.
    NavigationButtonId NavigationState = NavigationButtonId::None;

    /// Won from a cue case and not yet credited to the wallet.
    std::int64_t AcquiredGold = 0;
    std::int64_t AcquiredGem = 0;
};

/// The model registered as `ModelNames::MODEL_APPLICATION`; the first call creates and registers it.
ApplicationModel& applicationModel();

// Senders for the local channel.
void broadcast(LocalEvents event, NavigationButtonId navigation = NavigationButtonId::None);
void broadcast(LocalEvents event, vOLocalPayload payload, NavigationButtonId navigation = NavigationButtonId::None);
void broadcastMessage(LocalEvents event, std::string message);
void changeScreen(ScreenNames screen, NavigationButtonId navigation = NavigationButtonId::None);

// Senders for the other two channels.
void broadcastAnimation(LocalEvents event, NavigationButtonId navigation = NavigationButtonId::None);
void broadcastAnimation(LocalEvents event, vOLocalPayload payload,
                        NavigationButtonId navigation = NavigationButtonId::None);
void broadcastPopup(PopupEvents event, PopupId popup);

} // namespace quorvel
