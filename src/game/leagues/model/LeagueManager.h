// The league as the lounge reports it: divisions, the player's standings and the free case of each division.
#pragma once

#include "base/Event.h"
#include "game/leagues/model/Division.h"
#include "game/leagues/model/Leaderboard.h"

#include <map>
#include <optional>

namespace quorvel {

struct CueCase;
struct DivisionListRecord;
struct LeagueStandingRecord;
struct LoginRecord;
struct PeekedCueCaseRecord;

/// It has to exist before the login.
class LeagueManager : public Tracked {
public:
    /// Rows asked for in every leaderboard request.
    static constexpr int nENTRIES = 50;

    /// from, to
    static inline Event<std::int64_t, std::int64_t> DivisionDemotion;
    static inline Event<std::int64_t, std::int64_t> DivisionPromotion;
    /// division, gold, gems, cue case
    static inline Event<std::int64_t, int, int, std::int64_t> DivisionPromotionReward;
    /// rank, gold, gems, cue case
    static inline Event<int, int, int, std::int64_t> GrandmasterDivisionReward;
    static inline Event<Leaderboard> LeaderboardUpdated;
    static inline Event<std::vector<Division>> DivisionDataUpdated;
    static inline Event<TopLeaderboard> TopLeaderboardUpdated;

    static LeagueManager& getLeagueManager();
    LeagueManager();
    ~LeagueManager();
    LeagueManager(const LeagueManager&) = delete;
    LeagueManager& operator=(const LeagueManager&) = delete;

    /// Once a frame while logged in: asks for the standings again when they have grown old, or when an answer is
    /// overdue.
    void process();
    /// Adds a match's net winnings to the player's row, in the divisions that are scored by them.
    void updateGameOver(int winnings, int rake);

    /// In milliseconds, as of the last division list.
    std::int64_t getTimeRemainingOnCurrentCycle() const { return m_nRemainingTimeOnCurrentCycle; }
    std::int64_t getCycleLength() const { return m_nCycleLength; }
    const std::vector<Division>& getDivisionList() const { return m_cDivisionList; }

    /// Each is null until its first answer has arrived.
    const Leaderboard* getCurrentLeaderboard() const {
        return m_cCurrentLeaderboard ? &*m_cCurrentLeaderboard : nullptr;
    }
    const TopLeaderboard* getTopLeaderboard() const { return m_cTopLeaderboard ? &*m_cTopLeaderboard : nullptr; }
    /// As the lounge last named it: a new cycle or division brings a new name.
    const std::string& getCurrentLeaderboardName() const { return m_cCurrentLeaderboardName; }
    const CueCase* getFreeCueCase() const;

private:
    using Standings = std::vector<LeagueStandingRecord>;

    void loginOK(const LoginRecord& login);
    void divisionList(const DivisionListRecord& list);
    void leagueInfo(std::int64_t divisionID, const std::string& leaderboardName);
    void challengerLeaderboardOK(std::int64_t divisionID, const Standings& standings);
    void masterLeaderboardOK(std::int64_t divisionID, const Standings& standings);
    void challengerLeaderboardFailed(std::int64_t divisionID);
    void masterLeaderboardFailed(std::int64_t divisionID);
    void topLeaderboard(int cycle, const Standings& standings);
    void updateTotalGoldWon(std::int64_t totalGoldWon);
    void peekCueCaseOK(const PeekedCueCaseRecord& contents);
    void relayMovements();

    const Division* findDivision(std::int64_t id) const;
    const Division* settleCurrentDivision();
    void requestStandings(bool bracketed);
    void takeStandings(std::int64_t divisionID, const Standings& standings, std::int64_t ownScoreIfMissing);
    void scheduleRefresh();
    LeaderboardEntry* ownRow();
    void addOwnRow(std::int64_t score);

    std::vector<Division> m_cDivisionList;
    std::optional<Leaderboard> m_cCurrentLeaderboard;
    std::optional<TopLeaderboard> m_cTopLeaderboard;
    std::map<std::int64_t, std::shared_ptr<const CueCase>> m_cFreeCueCases;
    /// When the last standings were answered; nothing before the first answer and while a refresh is on its way.
    std::optional<std::int64_t> m_nLeaderboardTimestamp;
    /// When the standings were last asked for, while their answer is awaited; it is asked again once it is overdue.
    std::optional<double> m_nStandingsAskedAt;
    bool m_bStandingsBracketed = false;
    std::int64_t m_nCurrentDivision = 0;
    std::string m_cCurrentLeaderboardName;
    int m_nLeagueCycleCounter = 0;
    int m_nBracketCounter = 0;
    std::int64_t m_nRemainingTimeOnCurrentCycle = 0;
    std::int64_t m_nCycleLength = 0;
};

} // namespace quorvel
