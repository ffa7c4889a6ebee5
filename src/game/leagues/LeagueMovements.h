// Decides what the player is shown, and credited, when the league moves: promotions, demotions, prizes, a new cycle.
#pragma once

#include "base/Task.h"
#include "game/leagues/model/DivisionMovementHelper.h"

#include <deque>

namespace quorvel {

class LeagueDataManager;
class LeagueHost;
struct LoginRecord;

/// A movement can be learnt twice, from the server's own message and by comparing a division list with the history;
/// the flags here see to it that it is announced once.
class LeagueMovements : public Tracked {
public:
    LeagueMovements(const LeagueDataManager& league, LeagueHost& host);

    void loggedIn(const LoginRecord& login);
    /// The ladder has just been rebuilt.
    void divisionsUpdated(std::int64_t remainingCycleMs);
    void divisionDemotion(std::int64_t from, std::int64_t to);
    /// Opens the daily reward shortly, unless the league's own dialogs end first.
    void StartDailyRewardMonitor();
    /// Credits a prize; of one with both currencies, only the gems.
    static void ResourceUpdate(std::int64_t gold, std::int64_t gems);

    struct Prize {
        int gold = 0;
        int gems = 0;
        std::int64_t cueCaseID = 0;
    };

private:
    struct Announcement {
        PromotionType type;
        Prize prize;
        int divisionId;
    };

    void grandmasterDivisionReward(int rank, int gold, int gems, std::int64_t cueCaseID);
    void divisionPromotionReward(std::int64_t divisionID, int gold, int gems, std::int64_t cueCaseID);
    void divisionPromotion(std::int64_t from, std::int64_t to);
    void FlushPromotionCache();
    void updateFirstTimePromotionStatus(const LoginRecord& login);

    void judgeDivision();
    void WaitTruePromotion(int divisionId);
    void announcePromotion(const Prize& prize);
    void announceOnce(bool& announcing, PromotionType type);
    void record(int divisionId, PromotionType type, const Prize& prize);
    void recordInMatch(int divisionId, PromotionType type, const Prize& prize);
    void OnDivisionDataMovement(const DivisionMovementHelper::Change& change);

    void ShowDialog(Announcement announcement);
    void dialogClosed(const Announcement& announcement);
    void NormalizePromotionType(PromotionType type);
    void EndDailyLoginRewardMonitor();

    const LeagueDataManager& m_league;
    LeagueHost& m_host;
    DivisionMovementHelper divisionMovementHelper;

    /// A movement of this kind is being announced.
    bool m_promotionFlag = false;
    bool m_demotionFlag = false;
    bool m_stagnantFlag = false;
    /// A division list has been judged; the next is not until a status dialog has closed.
    bool m_hasStack = false;
    bool m_hasDialog = false;
    /// Reaching a division above Master I counts as the first time.
    bool m_firstTimePromoted = true;
    bool m_isLoggedIn = false;

    std::deque<Action<>> m_promotionCache;          ///< Rewards that came before the login.
    std::vector<Prize> promotionDataCache;          ///< Rewards that came before their division's ladder entry.
    std::deque<Announcement> movementDataCacheList; ///< Waiting for the open status dialog.
    Task m_promotionWait;
    Task m_dailyRewardWait;
};

} // namespace quorvel
