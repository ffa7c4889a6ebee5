// What the home leaderboard reads from the league service, and the signals it answers.
#pragma once

#include "base/Action.h"
#include "base/Event.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/signals/Signals.h"

#include <optional>

namespace quorvel {

class LeaderboardViewModel : public Tracked {
public:
    /// Subscribes to both channels of the application model and to the service's first and new leaderboards.
    void Initialize();
    /// The local channel only.
    void Unsubscribe();

    /// Also moves the own entry of the last fetch to the previous one, telling of a change of division.
    RecordList<vOLeaderboardData> GetLeaderboardList();
    RecordList<vOLeaderboardData> GetLeaderboardListTest();
    RecordList<vOLeaderboardData> GetTopLeaderboardList();
    RecordList<vODivisionData> GetDivisionList();
    const std::shared_ptr<vOLeaderboardData>& GetCurrentPlayerData() const { return current_playerLeaderboardData; }
    const std::shared_ptr<vOLeaderboardData>& GetPreviousPlayerData() const { return previous_playerLeaderboardData; }
    void TestDivisionId();

    /// A won match was reported.
    Event<> EventFromGameOverscreen;
    /// The flow home asks for the rank change.
    Event<> StartAnimationForRenderers;
    Event<> DivisionChange;
    Event<> DivisionHeaderUpdate;
    Event<> PlayerAvatarUpdate;
    /// The first leaderboard of the run has arrived.
    Action<> UpdatedLeaderboardList;
    /// The league service holds another board than the one last fetched: at home at once, and for one that came in a
    /// match, once the sequence after it has given home back, as the panel may have fetched during that sequence.
    Event<> BoardChanged;

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void OnReceiveAnimationSignal(const AnimationSignal& signal);
    void OnFirstTimeUpdate();
    void takeOwnEntry(bool compareDivisions);
    void onBackHome();

    RecordList<vOLeaderboardData> playerDataList;
    RecordList<vODivisionData> divisionDataList;
    std::shared_ptr<vOLeaderboardData> previous_playerLeaderboardData;
    std::shared_ptr<vOLeaderboardData> current_playerLeaderboardData;
    /// The service's board count at the last fetch.
    std::optional<int> m_boardFetched;
    bool m_initialized = false;
};

} // namespace quorvel
