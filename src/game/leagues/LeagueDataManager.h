// The league as the views see it: the division ladder, the leaderboard rows and the player's place in them.
#pragma once

#include "base/Event.h"
#include "game/model/records/vODivisionData.h"

#include <optional>
#include <string>
#include <utility>

namespace quorvel {

class LeagueHost;
class LeagueMovements;
struct LoginRecord;

/// The lists follow the league model one frame behind. Their entries are shared with whoever asks for them.
class LeagueDataManager : public Tracked {
public:
    static LeagueDataManager& Instance();
    LeagueDataManager();
    ~LeagueDataManager();

    /// Starts following the league; it has to come before the login. Only the first call counts.
    void Initialize();
    void Initialize(std::shared_ptr<LeagueHost> host);

    int GetDivisionId() const { return static_cast<int>(playerDivisionId); }
    /// The division below the player's, or the lowest.
    int GetPreviousDivisionId() const { return GetDivisionId() > 1 ? GetDivisionId() - 1 : GetDivisionId(); }
    int leagueCycle() const { return leagueCycleCounter; }

    /// Null, or 0, while the ladder lacks the division.
    std::shared_ptr<vODivisionData> GetDivisionInfo(std::int64_t divisionId) const;
    std::shared_ptr<vODivisionData> GetCurrentDivisionInfo() const { return GetDivisionInfo(playerDivisionId); }
    std::int64_t GetFreeCueCaseID() const;
    /// The player's own row; null until the first leaderboard.
    const std::shared_ptr<vOLeaderboardData>& GetPlayerData() const { return playerLeaderboardData; }

    /// An entry for no division, then the divisions from the highest down.
    RecordList<vODivisionData> GetDivisionData();
    RecordList<vOLeaderboardData> GetCurrentLeaderboardData();
    RecordList<vOLeaderboardData> GetTopLeaderboardData();

    /// Raised once, when the player's leaderboard is first there.
    Event<> FirstTimeUpdate;
    bool IsDoneFirstTimeUpdate = false;
    /// Raised outside a match when the player's leaderboard is another board than before: that of a new cycle or a
    /// new division. Updates of the same board are not told; the home panel reads them when it shows.
    Event<> BoardChanged;
    /// How many boards the player has had, those that came in a match too: a view that fetched during the match can
    /// tell afterwards that it shows an old one.
    int boardCount() const { return m_boardCount; }
    /// A promotion into the division given; the promotion offer listens. The league's own events announce
    /// promotions through the post-match dialogs instead, so nothing here raises it.
    Event<int> Promoted;

    /// For developers.
    void TestDemotion(std::int64_t from, std::int64_t to);
    void ForceUpgradeDivisionId();
    void SetPlayerDivisionId(std::int64_t divisionId) { playerDivisionId = divisionId; }
    static RecordList<vOLeaderboardData> GenerateSimulatedLeaderboard(int divisionId, std::int64_t userPlayerId);

private:
    void loungeLoginOK(const LoginRecord& login);
    void leaderboardUpdated();
    void divisionUpdated();
    void UpdateDivisionData();
    void UpdateCurrentLeaderboardData();
    void UpdateTopLeaderboard();
    /// Whether the current leaderboard is another board than the one the last update had.
    bool takeBoard();

    std::shared_ptr<LeagueHost> m_host;
    std::unique_ptr<LeagueMovements> m_movements;
    std::shared_ptr<vOLeaderboardData> playerLeaderboardData;
    RecordList<vOLeaderboardData> topLeaderboardList;
    RecordList<vOLeaderboardData> CurrentLeaderboardList;
    RecordList<vODivisionData> divisionList;
    std::int64_t playerDivisionId = 1;
    int leagueCycleCounter = 0;
    int currentPlayerDivisionId = 0;
    /// Division and name of the board that the last update had.
    std::optional<std::pair<std::int64_t, std::string>> m_board;
    int m_boardCount = 0;
};

} // namespace quorvel
