// Remembers a room's reward progress before a match, and afterwards has the room's bar animated if it moved.
#pragma once

#include "base/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

struct vOLocationData;

class RoomEventSequenceManager : public Tracked {
public:
    static RoomEventSequenceManager& Instance();

    /// The player is about to play in this room.
    void AddPregame(std::int64_t roomId, int progress, int progressRequirement);
    void ClearMonitoredList() { m_pregame.reset(); }
    bool IsRoomBeingMonitored(std::int64_t roomId) const { return m_pregame && m_pregame->roomId == roomId; }

    /// Takes the carousel's rooms, from the next frame on.
    void UpdateMonitoredRoom(std::vector<std::shared_ptr<vOLocationData>> rooms);

    /// Signals either that the room's card is to animate its bar, or that there is no progress to show.
    void CheckIfOkForRoomProgressAnimation();
    /// For developers.
    void TestRoomAnimation();

    /// The new progress as a share of the requirement, raised just before the animation; it may pass 1.
    Event<float> RoomStatus;

private:
    struct RoomData {
        std::int64_t roomId;
        float progress;
        float progressionRequirement;
    };

    /// The watched room as it is now, if its progress has changed.
    std::optional<RoomData> AssesRoom() const;

    std::optional<RoomData> m_pregame;
    std::vector<std::shared_ptr<vOLocationData>> locationList;
};

} // namespace quorvel
