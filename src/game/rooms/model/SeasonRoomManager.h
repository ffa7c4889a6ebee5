// Places the themed season room among the open rooms, keeps it locked below Gold and answers its dates and art.
#pragma once

#include "base/Event.h"
#include "engine/assets/Sprite.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/rooms/Room.h"
#include "game/model/rooms/SeasonRoomID.h"

namespace quorvel {

struct vOLocationData;

class SeasonRoomManager {
public:
    static constexpr std::int64_t dummyRoomId = 100;

    static SeasonRoomManager& Instance();

    /// To be called once the player's division is known; only the first call counts.
    void Initialize();
    /// Rooms that were filtered before this need filtering again.
    Event<> Initialized;

    /// Sets `rooms` to the list with its season room, or else a coming-soon placeholder, right after the highest
    /// unlocked room, and calls `callback`. With nothing to place it passes the list on unchanged;
    /// before `Initialize` it does so without the call.
    void FilterRoom(Rooms roomList, Rooms& rooms, const Action<>& callback);
    /// The room whose wagers and unlock division the season room borrows, or null.
    RoomPtr SetSourceDataForSeasonRoom(const Rooms& roomList);
    const RoomPtr& GetCurrentSeasonRoomBase() const { return currentSeasonRoomBase; }
    const RoomPtr& GetPreviousSeasonRoomBase() const { return previousSeasonRoomBase; }

    /// An empty list stands for the rooms that are open now.
    static RoomPtr GetHighestUnlockedRoom(const Rooms& rooms);
    static RoomPtr GetRoomWithEquivalentUnlockDivisionRequirement(const Rooms& roomList, std::int64_t requirement);
    static SeasonRoomID GetSeasonRoomIdFromDecorationHint(std::int64_t hint);
    SeasonRoomID GetCurrentSeasonRoomID() const { return GetSeasonRoomIdFromDecorationHint(m_seasonRoomId); }

    static constexpr ZLDivision GetMinimumRequiredDivision() { return ZLDivision::Gold; }
    bool IsSeasonRoomLocked() const { return m_inTransition || m_seasonRoomLocked; }
    /// The player has reached the division, and the unlock animation is still to play.
    bool GetInTransition() const { return m_inTransition; }
    void ReleaseLockForSeasonRoom() { m_inTransition = m_seasonRoomLocked = false; }

    const std::shared_ptr<vOLocationData>& GetSeasonRoomData() const { return m_seasonRoomData; }
    void SetSeasonRoomData(std::shared_ptr<vOLocationData> data);

    RoomPtr AddDummyRoom(const Room& model);
    void SetAsDummyRoom(std::int64_t roomId);
    bool IsDummyRoom(std::int64_t roomId) const { return m_dummyRoom && roomId == dummyRoomId; }
    bool IsUsinDummySeasonRoom() const { return m_hasDummySeasonRoom; }
    /// For developers: shows the placeholder in place of the server's season room.
    void EnableSeasonRoomDummy(bool value);

    /// The configured season, in milliseconds since 1970. It drives countdowns only, not whether the room shows.
    static std::int64_t GetStartDateTimestamp();
    static std::int64_t GetEndDateTimestamp();
    static bool IsSeasonRoomStarted();
    static bool IsSeasonRoomElapsed();
    static bool IsSeasonRoomOngoing() { return IsSeasonRoomStarted() && !IsSeasonRoomElapsed(); }
    static int DaysUntilSeasonRoomStarts();

    /// Empty while no season room has been seen.
    Sprite GetSeasonRoomBackground() const;
    Sprite GetSeasonRoomLogo() const;

private:
    RoomPtr roomToPlace(const Rooms& roomList);

    RoomPtr currentSeasonRoomBase;
    RoomPtr previousSeasonRoomBase;
    RoomPtr m_dummyRoom;
    std::shared_ptr<vOLocationData> m_seasonRoomData;
    std::int64_t m_seasonRoomId = -1;
    bool m_seasonRoomLocked = true;
    bool m_inTransition = false;
    bool m_isInitialized = false;
    bool m_hasDummySeasonRoom = false;
    bool dummySeasonRoomTest = false;
};

} // namespace quorvel
