// Answers which cue requirements guard a wager, and whether the equipped cue meets one.
#pragma once

#include "game/model/rooms/Wager.h"

#include <memory>
#include <optional>

namespace quorvel {

struct vOGatedWagerData;
struct vOLocationData;

class GatedWagersManager {
public:
    static GatedWagersManager& Instance();

    /// The room cards as the carousel last built them.
    void SetRooms(std::vector<std::shared_ptr<vOLocationData>> rooms) { m_roomDataList = std::move(rooms); }
    /// -1 without rooms.
    std::int64_t GetFirstRoomId() const;

    /// Nothing for an unknown room or amount; an empty list for a wager that is open to every cue.
    std::optional<std::vector<GatedWager>> GetGatedWagers(std::int64_t roomId, int wagerAmount, bool sortByLevel) const;
    bool IsGatedWagerAvailable(const vOGatedWagerData& data) const;

    /// Sample requirements, for trying the gated-wager views without a server that sends any.
    void InitializeAsTest();
    const std::vector<std::shared_ptr<vOGatedWagerData>>& GetGatedWagers() const { return m_gatedWagerList; }
    std::shared_ptr<vOGatedWagerData> GetGatedWagerById(std::int64_t id) const;

private:
    std::vector<std::shared_ptr<vOLocationData>> m_roomDataList;
    std::vector<std::shared_ptr<vOGatedWagerData>> m_gatedWagerList;
};

} // namespace quorvel
