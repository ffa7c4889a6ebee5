/*
 * Turns signals from the application model, the league service and the home sequence into events
 * for a view, and hands out league lists while keeping track of the player's own entry. Nothing is
 * passed on until Initialize has run. Both leaderboard fetches go through takeOwnEntry, which
 * shifts the current entry to the previous one and notes the service's board count. onBackHome
 * compares that count with the service's to see whether another board has come in since. A change
 * of division is noticed only during a fetch, so DivisionChange is raised before the list is
 * returned.
 */
#include "game/leagues/panel/LeaderboardViewModel.h"

#include "base/Json.h"
#include "files/JsonText.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/tutorial/FTUEModule.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

// A missing payload, unreadable text or an absent key counts as no win. The value must be the JSON
// boolean, as the number 1 or the string "true" does not compare equal to it.
bool reportsWin(const LocalSignal& signal) {
    const Json result =
        tindral::files::parseJsonOrDiscarded<Json>(signal.Payload ? signal.Payload->text() : std::string());
    const auto win = result.find("playerWin");
    return win != result.end() && *win == true;
}

} // namespace

void LeaderboardViewModel::Initialize() {
    if (std::exchange(m_initialized, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &LeaderboardViewModel::OnReceiveLocalSignal);
    applicationModel().BroadCastAnimationSignalAction.add(this, &LeaderboardViewModel::OnReceiveAnimationSignal);
    LeagueDataManager::Instance().FirstTimeUpdate.add(this, &LeaderboardViewModel::OnFirstTimeUpdate);
    LeagueDataManager::Instance().BoardChanged.add(this, [this] { BoardChanged(); });
    HomeSequenceManager::GetInstance().BackHome.add(this, &LeaderboardViewModel::onBackHome);
}

void LeaderboardViewModel::onBackHome() {
    // Empty until the first fetch, so nothing is raised before it. Fetched at count 3 with the
    // service now at 4, this raises BoardChanged; a fetch in between would have stored 4 and kept
    // it quiet.
    if (m_boardFetched && *m_boardFetched != LeagueDataManager::Instance().boardCount())
        BoardChanged();
}

void LeaderboardViewModel::Unsubscribe() {
    applicationModel().BroadCastLocalAction.remove(this, &LeaderboardViewModel::OnReceiveLocalSignal);
}

void LeaderboardViewModel::OnFirstTimeUpdate() {
    LeagueDataManager::Instance().FirstTimeUpdate.remove(this, &LeaderboardViewModel::OnFirstTimeUpdate);
    if (UpdatedLeaderboardList)
        UpdatedLeaderboardList();
}

void LeaderboardViewModel::OnReceiveLocalSignal(const LocalSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::GameOverDataFlag:
        if (FTUEModule::Instance().HasFinishedFTUE && reportsWin(signal))
            EventFromGameOverscreen();
        return;
    case LocalEvents::DivisionHeaderUpdate:
        return DivisionHeaderUpdate();
    case LocalEvents::DivisionAvatarUpdate:
        return PlayerAvatarUpdate();
    default:
        return;
    }
}

void LeaderboardViewModel::OnReceiveAnimationSignal(const AnimationSignal& signal) {
    if (signal.EventType == LocalEvents::AnimationEventLeaderboardStartAnimationRenderer)
        StartAnimationForRenderers();
}

RecordList<vOLeaderboardData> LeaderboardViewModel::GetLeaderboardList() {
    playerDataList = LeagueDataManager::Instance().GetCurrentLeaderboardData();
    takeOwnEntry(true);
    return playerDataList;
}

RecordList<vOLeaderboardData> LeaderboardViewModel::GetLeaderboardListTest() {
    playerDataList = LeagueDataManager::Instance().GetCurrentLeaderboardData();
    takeOwnEntry(false);
    return playerDataList;
}

void LeaderboardViewModel::takeOwnEntry(bool compareDivisions) {
    m_boardFetched = LeagueDataManager::Instance().boardCount();
    const auto& own = LeagueDataManager::Instance().GetPlayerData();
    // With no entry to compare against, the previous one stays as it is and no division change is
    // told.
    if (!current_playerLeaderboardData) {
        current_playerLeaderboardData = own;
        return;
    }
    // The exchange comes before DivisionChange, so a handler already reads the new pair through
    // the getters.
    previous_playerLeaderboardData = std::exchange(current_playerLeaderboardData, own);
    if (compareDivisions && own && previous_playerLeaderboardData->DivisionId != own->DivisionId)
        DivisionChange();
}

RecordList<vOLeaderboardData> LeaderboardViewModel::GetTopLeaderboardList() {
    return LeagueDataManager::Instance().GetTopLeaderboardData();
}

RecordList<vODivisionData> LeaderboardViewModel::GetDivisionList() {
    divisionDataList = LeagueDataManager::Instance().GetDivisionData();
    return divisionDataList;
}

void LeaderboardViewModel::TestDivisionId() {
    LeagueDataManager::Instance().ForceUpgradeDivisionId();
}

} // namespace quorvel
