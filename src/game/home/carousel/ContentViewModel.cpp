/*
 * Turns the current rooms into location records and publishes them to the application model, the
 * wager and progress managers and its own listeners. Refreshes pass through RefreshData, which
 * calls publishRecords to build the records and choose the season room's source, and then
 * announces the result; RefreshDataWithoutFlow stops after publishing. When publishing fails, the
 * earlier record lists stay in place. Initialize hooks up the signals that lead to a refresh, and
 * DeInitialize has to undo the same registrations.
 */
#include "game/home/carousel/ContentViewModel.h"

#include "base/Task.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/model/GatedWagersManager.h"
#include "game/rooms/model/SeasonRoomManager.h"

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

using LocationPtr = ContentViewModel::LocationPtr;

constexpr double refreshAfterFocusMs = 500;

const Rooms& currentRooms() {
    return RoomManager::getRoomManager().getCurrentRooms();
}

// Summed in 64 bits and capped for the record's int field: two requirements of 2,000,000,000 give
// 2,147,483,647 instead of overflowing.
int totalRequirement(const Room& room) {
    std::int64_t total = 0;
    for (const RoomReward& reward : room.getRoomRewards())
        total += reward.getProgressionRequirement();
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

LocationPtr describe(const RoomPtr& room) {
    // Has to be a reference to the reward inside the room, because CurrentReward is built from its
    // address below.
    RoomReward& reward = room->getReward();
    auto record = std::make_shared<vOLocationData>();
    record->CurrentRoom = room;
    record->RoomId = std::to_string(room->getRoomID());
    record->RoomName = QuorvelTools::GetRoomRuleset(room->getRulesetID());
    record->RoomUnlockDivision = static_cast<int>(room->getDivisionUnlockRequirement());
    record->Active = record->Enabled = 1;
    // The first wager in the room's list gives the entry fee, and a room without wagers gets 0.
    record->EntryFee = room->getWagers().empty() ? 0 : room->getWagers().front().getWagerAmount();

    record->roomRewards = room->getRoomRewards();
    record->TotalProgress = totalRequirement(*room);
    record->CurrentReward = {room, &reward};
    record->CurrentProgress = reward.getProgression();
    record->ProgressRequirement = reward.getProgressionRequirement();
    record->StartTimestamp = reward.getRewardStartTime();
    record->ExpiryTimestamp = reward.getRewardEndTime();
    for (const RoomRewardBooster& booster : reward.getRoomBoosters()) {
        record->BoosterData.push_back(std::make_shared<vOBoosterData>(
            vOBoosterData{booster.getCueID(), booster.getMinRequiredCueLevel(), booster.getBoostFactor()}));
    }

    record->IsPracticeRoom = room->getDecorationHint() == Room::practiceHint;
    record->IsArcadeRoom = room->getDecorationHint() == Room::arcadeHint;
    record->IsSeasonRoom = room->isSeasonRoom();
    record->SeasonRoomID = SeasonRoomManager::GetSeasonRoomIdFromDecorationHint(room->getDecorationHint());
    record->IsDummy = record->IsSeasonRoom && SeasonRoomManager::Instance().IsDummyRoom(room->getRoomID());
    return record;
}

// Matches by room id and not by pointer, so a record made from another Room object with the same
// id is found. A null room gives a null result.
LocationPtr recordOf(const RecordList<vOLocationData>& records, const RoomPtr& room) {
    const auto found = std::ranges::find_if(records, [&](const LocationPtr& record) {
        return room && record->CurrentRoom && record->CurrentRoom->getRoomID() == room->getRoomID();
    });
    return found == records.end() ? nullptr : *found;
}

void logWagers(const Rooms& rooms) {
    // Leaves before the text is built, as the nested loops over rooms, wagers and gates would be
    // wasted work with logging off.
    if (!QuorvelLogger::IsEnabled())
        return;
    std::string text = "WAGERLOGS::=>\n";
    for (const RoomPtr& room : rooms) {
        text += fmt::format("ROOM[{}]: unlockLevel:{}, DecorationId:{}\n", room->getRoomID(),
                            room->getDivisionUnlockRequirement(), room->getDecorationHint());
        for (const Wager& wager : room->getWagers()) {
            text += fmt::format("\tWAGER:[{}]\n", wager.getWagerAmount());
            for (const GatedWager& gate : wager.getGatedWagers()) {
                text +=
                    fmt::format("\t\tRequiredCueId: {}, RequiredLevel: {}, RequiredRarity: {}, RequiredFamily: {}\n",
                                gate.getCueID(), gate.getLevel(), gate.getRarity(), gate.getFamily());
            }
        }
    }
    QuorvelLogger::Log(text);
}

} // namespace

void ContentViewModel::Initialize() {
    // Starts from the records the model already holds, so lookups have data even if the first
    // refresh cannot publish.
    locationList = applicationModel().LocationDataList;
    applicationModel().BroadCastLocalAction.add(this, &ContentViewModel::OnReceiveLocalSignal);
    applicationModel().BroadCastAnimationSignalAction.add(this, &ContentViewModel::OnReceiveAnimationSignal);
    RoomManager::getRoomManager().addListener(this);
    // The rooms are refreshed again once the season manager is initialized, because filtering and
    // the choice of the season source depend on it.
    SeasonRoomManager::Instance().Initialized.add(this, &ContentViewModel::ForcedRefresh);
    ForcedRefresh();
}

void ContentViewModel::DeInitialize() {
    applicationModel().BroadCastLocalAction.removeAll(this);
    applicationModel().BroadCastAnimationSignalAction.removeAll(this);
    RoomManager::getRoomManager().removeListener(this);
    SeasonRoomManager::Instance().Initialized.removeAll(this);
}

void ContentViewModel::TriggerPlayerDataUpdate() {
    if (const auto& player = applicationModel().PlayerData)
        PlayerMovement(player->Level);
}

void ContentViewModel::OnReceiveLocalSignal(const LocalSignal& signal) {
    using enum LocalEvents;
    // A change to a screen that is not the home screen and has a navigation id other than None
    // leaves the timers as they are.
    switch (signal.EventType) {
    case GameOverDataFlag:
        GameOverFlag();
        break;
    case ChangeScreen:
        // The way back from a screen without navigation names that screen's navigation, and leads home.
        if (signal.Payload && signal.Payload->Name == ScreenNames::MainHomeScreen)
            ResumeTimerUpdate();
        else if (signal.NavigationId == NavigationButtonId::None)
            StopTimerUpdate();
        break;
    case UpdatePlayerData:
        TriggerPlayerDataUpdate();
        break;
    case LocationAnimationEnabled:
    case LocationAnimationDisabled:
        m_locationAnimationEnabled = signal.EventType == LocationAnimationEnabled;
        break;
    case ApplicationFocus:
        QuorvelLogger::Log("ApplicationStateMonitor: ContentViewModel: Application focus signal received.");
        // Listeners hear of the wake-up at once, while the refresh follows half a second later.
        RecoveredFromSleep();
        after(this, refreshAfterFocusMs, [this] { ForcedRefresh(); });
        break;
    case SeasonRoomAliveTest:
    case SeasonRoomTestAddSeason:
    case SeasonRoomTestRemoveSeason:
        ForcedRefresh();
        break;
    default:
        break;
    }
}

void ContentViewModel::OnReceiveAnimationSignal(const AnimationSignal& signal) {
    if (signal.EventType == LocalEvents::AnimationEventUnlockRoomsTagging)
        UnlockRoom();
    else if (signal.EventType == LocalEvents::AnimationEventUnlockStartSeasonRoomSequence)
        StartSeasonRoomSequence();
    else if (signal.EventType == LocalEvents::TestEventSimulateSeasonRoom)
        SimulateSeasonRoom();
}

// With season rooms on, publishing happens in the callback of FilterRoom, which receives `rooms`
// as its output; otherwise it happens directly. Code that needs the new records should wait for
// the events and not rely on the return of this method.
void ContentViewModel::ForcedRefresh() {
    if (features().IsSeasonRoomOn()) {
        SeasonRoomManager::Instance().FilterRoom(currentRooms(), rooms, [this] { RefreshData(); });
    } else {
        rooms = currentRooms();
        RefreshData();
    }
}

// Filters `rooms` in place with an empty callback and publishes directly. Neither Initialized nor
// DataRefreshed is raised, and no season signal is sent; the caller learns from the result whether
// the records were replaced.
bool ContentViewModel::RefreshDataWithoutFlow() {
    rooms = currentRooms();
    if (features().IsSeasonRoomOn())
        SeasonRoomManager::Instance().FilterRoom(rooms, rooms, {});
    return publishRecords();
}

// Publishes the records but holds back the announcement, which roomsChanged makes up for. The flag
// covers what runs inside ForcedRefresh; a callback that comes after it has returned announces at
// once.
void ContentViewModel::refreshBeforeRoomsChanged() {
    m_holdingNews = true;
    ForcedRefresh();
    m_holdingNews = false;
}

void ContentViewModel::roomsChanged() {
    // If this refresh publishes, announceRefresh clears m_newsDue and listeners are told once. If
    // it fails after a held refresh that succeeded, m_newsDue is still set and the announcement is
    // made below.
    ForcedRefresh();
    // Told of the earlier records alone (the last were not published), the carousel shows those.
    if (m_newsDue)
        announceRefresh();
}

void ContentViewModel::announceRefresh() {
    // Both flags are settled before the event is raised, so a refresh started from a handler is
    // announced as DataRefreshed and not as a second Initialized.
    m_newsDue = false;
    if (std::exchange(m_didInitialized, true))
        DataRefreshed();
    else
        Initialized();
}

void ContentViewModel::RefreshData() {
    if (!publishRecords())
        return;
    if (m_holdingNews)
        m_newsDue = true;
    else
        announceRefresh();
    // The season signal is sent even while the announcement is held back.
    if (m_hasSeasonRoom)
        broadcast(LocalEvents::SeasonRoomAlive, NavigationButtonId::Home);
}

bool ContentViewModel::publishRecords() {
    QuorvelLogger::Log("ContentViewModel: RefreshData: {} rooms", rooms.size());
    // An empty list is not published, so the carousel keeps its earlier cards.
    if (rooms.empty())
        return false;
    const RecordList<vOLocationData> records = buildRecords();
    // Must come before the lists are replaced. By this point buildRecords has already updated the
    // season fields and PracticeRoom, which are not rolled back on failure.
    if (features().IsSeasonRoomOn() && !chooseSeasonSource(records))
        return false;
    logWagers(rooms);

    RoomEventSequenceManager::Instance().UpdateMonitoredRoom(records);
    // The model and this class get the same records, so a change to a record through one list
    // shows in the other.
    applicationModel().LocationDataList = locationList = records;
    if (features().IsGatedWagersOn())
        GatedWagersManager::Instance().SetRooms(records);
    return true;
}

RecordList<vOLocationData> ContentViewModel::buildRecords() {
    RecordList<vOLocationData> records;
    // The index is not reset along with the data, so m_seasonRoomIndex means something only while
    // m_seasonRoomData is set.
    m_seasonRoomData = nullptr;
    int place = 0;
    for (const RoomPtr& room : rooms) {
        // Counts skipped rooms too, unlike Order. If the second of three rooms is a season room
        // and the feature is off, the third gets Order 1 but place 3, which becomes its
        // GatedWagerId.
        ++place;
        if (room->isSeasonRoom() && !features().IsSeasonRoomOn())
            continue;
        const LocationPtr record = describe(room);
        record->Order = static_cast<int>(records.size());
        if (features().IsGatedWagersOn())
            record->GatedWagerId = place;
        if (record->IsPracticeRoom)
            applicationModel().PracticeRoom = record;
        if (record->IsSeasonRoom) {
            m_seasonRoomData = record;
            m_seasonRoomIndex = record->Order;
            m_hasSeasonRoom = true;
        }
        records.push_back(record);
    }
    return records;
}

// The source is the higher of the season room's base and the highest unlocked room. False when it has no record.
bool ContentViewModel::chooseSeasonSource(const RecordList<vOLocationData>& records) {
    m_seasonRoomBase = SeasonRoomManager::Instance().SetSourceDataForSeasonRoom(currentRooms());
    const RoomPtr highest = SeasonRoomManager::GetHighestUnlockedRoom(rooms);
    // There is nothing to choose without a season room, a base or an unlocked room, or when the
    // season room comes first. That is no failure: publishing goes on and the source stays as it
    // was.
    if (!highest || !m_seasonRoomBase || !m_seasonRoomData || m_seasonRoomIndex == 0)
        return true;
    // Higher means the larger room id: with base 4 and highest unlocked room 6, the record of room
    // 6 is taken; with base 6 and highest 4, that of the base.
    m_sourceForSeasonRoom =
        recordOf(records, m_seasonRoomBase->getRoomID() < highest->getRoomID() ? highest : m_seasonRoomBase);
    return m_sourceForSeasonRoom != nullptr;
}

LocationPtr ContentViewModel::GetOldSourceDataForSeasonRoom() const {
    const SeasonRoomManager& seasons = SeasonRoomManager::Instance();
    // Searches the records of the last successful refresh, so the result is null if the previous
    // base is not among them.
    const LocationPtr record = recordOf(locationList, seasons.GetPreviousSeasonRoomBase());
    if (!record)
        return nullptr;
    // A copy, as the room's own card shows the original and is no placeholder.
    auto source = std::make_shared<vOLocationData>(*record);
    source->IsDummy = seasons.IsUsinDummySeasonRoom();
    return source;
}

// Asks for the base again and looks it up in the published list, without comparing it with the
// highest unlocked room. When there is no record, the stored source becomes null as well.
LocationPtr ContentViewModel::ForceUpdateSeasonRoomSourceData() {
    m_seasonRoomBase = SeasonRoomManager::Instance().SetSourceDataForSeasonRoom(currentRooms());
    return m_sourceForSeasonRoom = recordOf(applicationModel().LocationDataList, m_seasonRoomBase);
}

void ContentViewModel::SimulateSeasonRoom() {
    rooms = currentRooms();
    // Starts from the current room order in each call, so the number of earlier calls gives the
    // whole shift and not an addition to the last one.
    const int steps = testCount++;
    // Moves the season room `steps` places towards the end and keeps the order of the others. From
    // S, A, B, C, the first call changes nothing, and the third, with steps at 2, gives A, B, S,
    // C. The bound at rooms.end() leaves it in last place once steps exceeds the rooms behind it.
    if (const auto season = std::ranges::find_if(rooms, &Room::isSeasonRoom); season != rooms.end())
        std::rotate(season, season + 1, std::ranges::next(season + 1, steps, rooms.end()));
    RefreshData();
}

} // namespace quorvel
