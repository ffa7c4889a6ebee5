// A developer's recorder of the rooms: their wagers and rewards to the log, and how reward progress moves.
#pragma once

#include "base/Json.h"
#include "game/rooms/model/Room.h"

// Its records hold whole JSON values; only the panel and the carousel include this.
#include <nlohmann/json.hpp>

#include <map>

namespace quorvel {

class UnitTest {
public:
    struct D1 {
        int iteration = 0;
        tindral::Json Data1;
    };
    struct D2 {
        std::int64_t roomId = 0;
        std::vector<D1> DList;
    };

    static UnitTest& Instance();

    void ShowDebug();
    void RecordData(const Room& currentRoom, const RoomReward& currentReward, int locationIndex, bool isSelected,
                    bool report, int n_wager);
    /// Both 0 without wagers.
    static void FindMinMaxWager(const std::vector<Wager>& wagers, int& minWager, int& maxWager);

private:
    /// `recorded`: the record as it was logged, before the play's wager and count joined it.
    void judge(std::int64_t roomId, int locationIndex, const tindral::Json& current, const std::string& recorded);

    Rooms rooms;
    std::map<std::string, int> progressChecker;
    std::map<int, int> count;
    int locationIndex = -1;
    int previousCount = -1;
    int currentCount = -1;
    std::map<std::int64_t, D2> record;
};

} // namespace quorvel
