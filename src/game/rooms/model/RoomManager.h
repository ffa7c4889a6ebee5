// Holds the rooms that the lounge announced, follows which of them are open, and remembers the player's choice.
#pragma once

#include "base/Event.h"
#include "game/model/rooms/Room.h"
#include "game/model/tools/Listeners.h"

namespace quorvel {

struct RoomProgressRecord;
struct RoomRecord;

class RoomListener_i {
public:
    /// Once, at the end of a frame in which a room was added or removed or any reward changed.
    virtual void roomsChanged() {}
    virtual void roomProgressionChanged(const RoomPtr& /*room*/) {}
    virtual void rewardChanged(const RoomPtr& /*room*/) {}
    virtual void roomAdded(const RoomPtr& /*room*/) {}
    virtual void roomRemoved(const RoomPtr& /*room*/) {}

protected:
    ~RoomListener_i() = default;
};

class RoomManager : public Tracked {
public:
    static RoomManager& getRoomManager();
    RoomManager();

    void addListener(Listener<RoomListener_i> listener) { m_cListeners.addUnique(std::move(listener)); }
    void removeListener(const Listener<RoomListener_i>& listener) { m_cListeners.remove(listener); }

    /// Once a frame while logged in.
    void process();

    /// All rooms of the last list, and those of them that are open now in the order in which they opened.
    const Rooms& getRooms() const { return m_cRoomList; }
    const Rooms& getCurrentRooms() const { return m_cCurrentRooms; }
    RoomPtr findRoom(std::int64_t roomID) const;
    /// -1 for an unknown room.
    int getLowestWager(std::int64_t roomID) const;

    /// `wagers` are all amounts of the room, ascending; those up to `wager` become the betting options.
    void setCurrentRoom(std::int64_t roomID, std::vector<int> wagers, int wager);
    void setCurrentWager(int wager);
    std::int64_t getCurrentRoomID() const { return m_nRoomID; }
    int getCurrentWager() const { return m_nWager; }
    const std::vector<int>& getCurrentWagers() const { return m_anWagers; }

    /// Raised by `setCurrentWager` only.
    Event<int> WagerUpdate;

private:
    void roomList(std::int64_t currentServerTime, const std::vector<RoomRecord>& rooms);
    void userRoomRewardProgression(const std::vector<RoomProgressRecord>& reports);
    bool processRoom(const RoomPtr& room, std::int64_t now);

    Listeners<RoomListener_i> m_cListeners;
    Rooms m_cRoomList;
    Rooms m_cCurrentRooms;
    std::int64_t m_nRoomID = 1;
    std::vector<int> m_anWagers{100, 200};
    int m_nWager = 100;
};

} // namespace quorvel
