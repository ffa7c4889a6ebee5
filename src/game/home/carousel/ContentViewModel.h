#pragma once

#include "base/Event.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/signals/Signals.h"
#include "game/rooms/model/RoomManager.h"

namespace quorvel {

/// Turns the open rooms into the records that the carousel's cards show, with the season room in its place.
class ContentViewModel : public Tracked, public RoomListener_i {
public:
    using LocationPtr = std::shared_ptr<vOLocationData>;

    /// Starts following the rooms and the signals, and refreshes.
    void Initialize();
    void DeInitialize();

    void ForcedRefresh();
    /// Rebuilds and publishes the records without raising anything. False when there is nothing to publish.
    bool RefreshDataWithoutFlow();
    void TriggerPlayerDataUpdate();

    /// Null while the list has no season room.
    const LocationPtr& GetSeasonRoomData() const { return m_seasonRoomData; }
    int GetSeasonRoomIndex() const { return m_seasonRoomIndex; }
    /// The room whose wagers and unlock division the season room borrows, now and before the last refresh.
    const LocationPtr& GetSourceDataForSeasonRoom() const { return m_sourceForSeasonRoom; }
    LocationPtr GetOldSourceDataForSeasonRoom() const;
    LocationPtr ForceUpdateSeasonRoomSourceData();

    /// For developers: moves the season room along, one place further at each call.
    void SimulateSeasonRoom();

    /// In the carousel's order.
    RecordList<vOLocationData> locationList;
    /// Off for one step after a card has opened a dialog, so that the carousel stays at that card.
    bool m_locationAnimationEnabled = true;

    /// The first list, and every later one.
    Event<> Initialized;
    Event<> DataRefreshed;
    Event<int> PlayerMovement;
    Event<> StopTimerUpdate;
    /// Home is on screen again, by whatever way; the countdown must run.
    Event<> ResumeTimerUpdate;
    Event<> RecoveredFromSleep;
    // The post-match sequence.
    Event<> GameOverFlag;
    Event<> UnlockRoom;
    Event<> StartSeasonRoomSequence;

private:
    void roomsChanged() override;
    void roomProgressionChanged(const RoomPtr& /*room*/) override { ForcedRefresh(); }
    void rewardChanged(const RoomPtr& /*room*/) override { refreshBeforeRoomsChanged(); }
    void roomAdded(const RoomPtr& /*room*/) override { refreshBeforeRoomsChanged(); }
    void roomRemoved(const RoomPtr& /*room*/) override { refreshBeforeRoomsChanged(); }
    /// Publishes the records at once, but leaves the carousel's news to `roomsChanged`, which ends every frame in
    /// which rooms were added or removed or rewards changed: the rooms of a login come one by one in one frame, and
    /// the row was rebuilt for each of them.
    void refreshBeforeRoomsChanged();
    void announceRefresh();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnReceiveAnimationSignal(const AnimationSignal& signal);

    void RefreshData();
    bool publishRecords();
    RecordList<vOLocationData> buildRecords();
    bool chooseSeasonSource(const RecordList<vOLocationData>& records);

    Rooms rooms;
    RoomPtr m_seasonRoomBase;
    LocationPtr m_seasonRoomData;
    LocationPtr m_sourceForSeasonRoom;
    int m_seasonRoomIndex = 0;
    int testCount = 1;
    /// Stays on when the season room goes, so that its header hears of that too.
    bool m_hasSeasonRoom = false;
    bool m_didInitialized = false;
    /// Refreshes publish their records without telling the carousel, which hears of them once `roomsChanged` comes.
    bool m_holdingNews = false;
    bool m_newsDue = false;
};

} // namespace quorvel
