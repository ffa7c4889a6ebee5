/*
 * Turns the league model's divisions and leaderboards into the records that the screens read.
 * After `Initialize`, a login gives the first division id and each model event rebuilds its own
 * list. A new leaderboard can also change the player's division, and is passed to the host during
 * a match or announced at home. The division update sets the avatar frame, restarts the cycle
 * countdown and informs `m_movements`. The getters build a list on demand if it is still empty.
 */
#include "game/leagues/LeagueDataManager.h"

#include "base/Instances.h"
#include "base/Random.h"
#include "base/Scheduler.h"
#include "game/leagues/LeagueHost.h"
#include "game/leagues/LeagueMovements.h"
#include "game/leagues/model/CountdownTimer.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/network/MessagePropegator2.h"
#include "game/profile/AvatarManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace quorvel {
namespace {

// `next` is the division above, if there is one.
vODivisionData ladderEntry(const Division& division, const Division* next) {
    const Reward& reward = division.getReward();
    vODivisionData entry;
    entry.DivisionId = static_cast<int>(division.getId());
    entry.DivisionName = QuorvelTools::GetEnumDescription(entry.DivisionId);
    entry.BracketSize = division.getBracketSize();
    entry.PromotionNumbers = division.getPromotion();
    // Turns the number of players who drop into the last rank that stays: a bracket of 50 with 10
    // demotions gives 40.
    entry.DemotionNumbers = addSaturating(division.getBracketSize(), -division.getDemotion());
    entry.Order = division.getOrder();
    entry.Type = division.getType();
    entry.Prefix = division.getPrefix();
    entry.ScoreRequirement = division.getScoreRequirement();
    entry.PromotionGemPrize = reward.getGems();
    entry.PromotionGoldPrize = reward.getGold();
    entry.PromotionLootCaseId = reward.getCueCase();
    entry.FreeCueCaseID = division.getFreeCueCaseID();
    entry.Goldfactor = division.getQuickBuyGoldFactor();
    // True for a prize of gems or gold when the division brings no free cue case.
    entry.IsResourceOnly = (reward.getGems() > 0 || reward.getGold() > 0) && entry.FreeCueCaseID < 1;

    // The top division has no next one and so gets 0.
    const std::int64_t nextRequirement = next ? next->getScoreRequirement() : 0;
    // Below `MasterI` a division has a target to reach, namely the requirement of the next. From
    // there up to `GrandmasterIII` it has a range instead: with a requirement of 5000 and 8000 for
    // the next, it runs from 5000 to 7999. `GrandmasterIII` itself has no upper end set.
    if (entry.DivisionId < idOf(ZLDivision::MasterI)) {
        entry.PromoteAtGold = nextRequirement;
    } else if (entry.DivisionId <= idOf(ZLDivision::GrandmasterIII)) {
        entry.MinimumGold = entry.ScoreRequirement;
        if (entry.DivisionId < idOf(ZLDivision::GrandmasterIII) && nextRequirement > 0)
            entry.MaximumGold = nextRequirement - 1;
    }
    return entry;
}

// The caller chooses the division, because a board of one division and the top board get it from
// different places.
std::shared_ptr<vOLeaderboardData> rowOf(const LeaderboardEntry& entry, std::int64_t divisionId) {
    auto row = std::make_shared<vOLeaderboardData>();
    row->PlayerId = entry.getUserID();
    row->Ranking = entry.getRank();
    row->GoldAmount = entry.getScore();
    row->AvatarId = static_cast<int>(entry.getAvatarID());
    row->PlayerName = entry.getName();
    row->DivisionId = static_cast<int>(divisionId);
    return row;
}

} // namespace

LeagueDataManager& LeagueDataManager::Instance() {
    return instanceOf<LeagueDataManager>();
}

LeagueDataManager::LeagueDataManager() = default;
LeagueDataManager::~LeagueDataManager() = default;

void LeagueDataManager::Initialize() {
    Initialize(std::make_shared<LeagueHost>());
}

void LeagueDataManager::Initialize(std::shared_ptr<LeagueHost> host) {
    // A second call changes nothing, so the handlers below are not added twice and the first host
    // stays.
    if (m_host)
        return;
    m_host = std::move(host);
    // Takes the host by reference, so `m_host` has to be set first.
    m_movements = std::make_unique<LeagueMovements>(*this, *m_host);
    LeagueManager::getLeagueManager();

    // Wraps a handler so that the model's event only posts it to the scheduler. The handler thus
    // runs after the event has returned and reads the model's state at that time. The login is
    // handled directly, with the record it is given.
    const auto inNextFrame = [this](void (LeagueDataManager::*handler)()) {
        return [this, handler] { Scheduler::post(guarded(this, handler)); };
    };
    MessagePropegator2::LoungeLoginOK.add(this, &LeagueDataManager::loungeLoginOK);
    LeagueManager::LeaderboardUpdated.add(this, inNextFrame(&LeagueDataManager::leaderboardUpdated));
    LeagueManager::TopLeaderboardUpdated.add(this, inNextFrame(&LeagueDataManager::UpdateTopLeaderboard));
    LeagueManager::DivisionDataUpdated.add(this, inNextFrame(&LeagueDataManager::divisionUpdated));
}

void LeagueDataManager::loungeLoginOK(const LoginRecord& login) {
    // Gives a division to work with before any leaderboard has arrived; a leaderboard with entries
    // replaces it later.
    playerDivisionId = login.divisionID;
    leagueCycleCounter = login.leagueCycleCounter;
    QuorvelLogger::Log(
        fmt::format("LEADERBOARD DATA: loungeLoginOK: Has player playerDivisionId:{}", playerDivisionId));
    m_movements->loggedIn(login);
}

void LeagueDataManager::leaderboardUpdated() {
    UpdateCurrentLeaderboardData();
    QuorvelLogger::Log("LEADERBOARD DATA: leaderboardUpdated: {}", CurrentLeaderboardList.size());
    // Asked before the match check, so a board that arrives during a match is counted too.
    const bool newBoard = takeBoard();
    if (m_host->isInMatch()) {
        m_host->leaderboardArrivedInMatch();
    } else {
        // After a match the sequence shows the move in its own time; at home nothing holds it back, and the rooms
        // that the new division opens or closes follow it at once, as do the rows of a new cycle's board.
        if (applicationModel().ShowsAnEarlierDivision())
            applicationModel().ShowCurrentDivision();
        // The first update is announced by `FirstTimeUpdate` below instead, so listeners do not
        // get both for the same board.
        if (newBoard && IsDoneFirstTimeUpdate)
            BoardChanged();
        m_movements->StartDailyRewardMonitor();
    }

    if (!IsDoneFirstTimeUpdate) {
        // Raised before the flag is set, so during this call the flag still reads false.
        FirstTimeUpdate();
        IsDoneFirstTimeUpdate = true;
    }
}

// Tells a different board from fresh scores on the same one. A board is known by its division and
// name together, so a change of either counts as new: the same pair twice raises the count once,
// and a new division under the old name raises it again.
bool LeagueDataManager::takeBoard() {
    const LeagueManager& model = LeagueManager::getLeagueManager();
    const Leaderboard* leaderboard = model.getCurrentLeaderboard();
    if (!leaderboard)
        return false;
    auto board = std::pair{leaderboard->getDivisionID(), model.getCurrentLeaderboardName()};
    if (board == m_board)
        return false;
    m_board = std::move(board);
    ++m_boardCount;
    return true;
}

void LeagueDataManager::divisionUpdated() {
    const LeagueManager& model = LeagueManager::getLeagueManager();
    QuorvelLogger::Log(
        fmt::format("LEADERBOARD DATA: divisionUpdated: divisionList:{}", model.getDivisionList().size()));
    // Rebuilt before the frame is set and the broadcast goes out, so that listeners find the new
    // divisions.
    UpdateDivisionData();
    // The player's division may not be in the list, in which case the avatar keeps its frame.
    if (const auto division = GetCurrentDivisionInfo())
        AvatarManager::Instance().SetAvatarDivisionFrame(division->DivisionId);
    broadcast(LocalEvents::ZorvenleagueDataLoaded);
    CountdownTimer::Instance().StartCountdown(model.getTimeRemainingOnCurrentCycle(), model.getCycleLength());
    m_movements->divisionsUpdated(model.getTimeRemainingOnCurrentCycle());
}

// Rebuilds the whole list. Each entry needs the division above it for its gold limits, so the
// entries are made in the model's order and reversed only at the end.
void LeagueDataManager::UpdateDivisionData() {
    const std::vector<Division>& divisions = LeagueManager::getLeagueManager().getDivisionList();
    divisionList.clear();
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        const Division* next = i + 1 < divisions.size() ? &divisions[i + 1] : nullptr;
        divisionList.push_back(std::make_shared<vODivisionData>(ladderEntry(divisions[i], next)));
    }
    // Added last so that the reversal puts it first, ahead of the top division. It also means that
    // the list is not empty once it has been built.
    divisionList.push_back(std::make_shared<vODivisionData>(vODivisionData{.DivisionName = "None"}));
    std::ranges::reverse(divisionList);
}

void LeagueDataManager::UpdateCurrentLeaderboardData() {
    const Leaderboard* leaderboard = LeagueManager::getLeagueManager().getCurrentLeaderboard();
    // The frame follows the division held before this leaderboard; the division list's arrival sets the new one.
    const auto divisionBefore = GetCurrentDivisionInfo();
    // A board without entries does not change the division, so the one from the login or an
    // earlier board stays.
    if (leaderboard && !leaderboard->getEntries().empty())
        playerDivisionId = leaderboard->getDivisionID();

    if (const auto& player = applicationModel().PlayerData) {
        player->DivisionId = GetDivisionId();
        // Filled only while it is 0. After that it keeps the earlier division, so that a move
        // between the two can still be seen.
        if (player->DivisionIdOld == 0)
            player->DivisionIdOld = GetDivisionId();
    }

    // Cleared before the check, so without a leaderboard the old rows do not linger.
    CurrentLeaderboardList.clear();
    if (!leaderboard)
        return;
    for (const LeaderboardEntry& entry : leaderboard->getEntries()) {
        const auto& row = CurrentLeaderboardList.emplace_back(rowOf(entry, playerDivisionId));
        // Gives nameless players one they can be told apart by: id 4711 becomes "Guest 4711".
        if (row->PlayerName.empty())
            row->PlayerName = fmt::format("Guest {}", row->PlayerId);
        if (row->PlayerId != UserProfileManager::getUserProfileManager().getUserProfileID())
            continue;

        // Shares the record with the list, so a change made through either shows in both. The
        // player's own avatar comes from `AvatarManager`, in place of the one that the leaderboard
        // sent.
        playerLeaderboardData = row;
        row->AvatarId = AvatarManager::Instance().GetAvatarId();
        if (divisionBefore)
            AvatarManager::Instance().SetAvatarDivisionFrame(divisionBefore->DivisionId);
    }
}

void LeagueDataManager::UpdateTopLeaderboard() {
    topLeaderboardList.clear();
    if (const TopLeaderboard* top = LeagueManager::getLeagueManager().getTopLeaderboard()) {
        // These players come from different divisions, so each row takes its division from its own
        // entry.
        for (const LeaderboardEntry& entry : top->getEntries())
            topLeaderboardList.push_back(rowOf(entry, entry.getDivisionID()));
    }
}

// Null when no division has this id, so callers must check. The result is the list's own record
// and not a copy; a later rebuild replaces the list's records but leaves this one valid for its
// holder.
std::shared_ptr<vODivisionData> LeagueDataManager::GetDivisionInfo(std::int64_t divisionId) const {
    const auto found = std::ranges::find(divisionList, divisionId, &vODivisionData::DivisionId);
    return found == divisionList.end() ? nullptr : *found;
}

std::int64_t LeagueDataManager::GetFreeCueCaseID() const {
    const auto division = GetCurrentDivisionInfo();
    // 0 also covers a player whose division is not known yet.
    return division ? division->FreeCueCaseID : 0;
}

RecordList<vODivisionData> LeagueDataManager::GetDivisionData() {
    if (divisionList.empty())
        UpdateDivisionData();
    return divisionList;
}

RecordList<vOLeaderboardData> LeagueDataManager::GetCurrentLeaderboardData() {
    // An empty list is rebuilt at each call until entries arrive. The rebuild also updates the
    // player's division ids and avatar frame, so this getter is more than a plain read.
    if (CurrentLeaderboardList.empty())
        UpdateCurrentLeaderboardData();
    return CurrentLeaderboardList;
}

RecordList<vOLeaderboardData> LeagueDataManager::GetTopLeaderboardData() {
    if (topLeaderboardList.empty())
        UpdateTopLeaderboard();
    return topLeaderboardList;
}

void LeagueDataManager::TestDemotion(std::int64_t from, std::int64_t to) {
    // Does nothing before `Initialize`, which creates the movements.
    if (m_movements)
        m_movements->divisionDemotion(from, to);
}

void LeagueDataManager::ForceUpgradeDivisionId() {
    playerDivisionId = currentPlayerDivisionId++;
    if (playerLeaderboardData)
        playerLeaderboardData->DivisionId = currentPlayerDivisionId;
}

RecordList<vOLeaderboardData> LeagueDataManager::GenerateSimulatedLeaderboard(int divisionId,
                                                                              std::int64_t userPlayerId) {
    Random& random = Random::shared();
    // The set keeps the ids distinct, and starting with the user's id makes sure that the user is
    // on the board.
    std::set<std::int64_t> ids{userPlayerId};
    // Runs until the set is large enough instead of a fixed number of times, since an id drawn
    // twice does not make it grow.
    for (const int count = random.range(1, LeagueManager::nENTRIES); std::ssize(ids) < count;)
        ids.insert(random.range(100'000, 1'000'000));

    RecordList<vOLeaderboardData> rows;
    for (const std::int64_t id : ids) {
        rows.push_back(std::make_shared<vOLeaderboardData>(
            vOLeaderboardData{.GoldAmount = random.range(0, 100'000),
                              .PlayerName = fmt::format("{}_{}", id == userPlayerId ? "You" : "Player", id),
                              .PlayerId = id,
                              .DivisionId = divisionId,
                              .PlayerLevel = random.range(1, 50),
                              .AvatarId = random.range(0, 19)}));
    }
    // Ranks follow the gold from the highest down, so they can be given only after sorting. Rows
    // with equal gold still get different ranks, in no set order.
    std::ranges::sort(rows, std::ranges::greater{}, &vOLeaderboardData::GoldAmount);
    for (int rank = 1; const auto& row : rows)
        row->Ranking = rank++;
    return rows;
}

} // namespace quorvel
