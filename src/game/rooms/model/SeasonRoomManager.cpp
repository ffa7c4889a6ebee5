/*
 * Decides which season room enters a room list and where, and keeps the state that the season
 * views read. FilterRoom finds the highest unlocked ordinary room, takes the season room from the
 * list or builds a placeholder, and inserts it behind that room. On the way it broadcasts which of
 * the two it found, and an announced room's decoration hint becomes the id behind the background
 * and the logo. Initialize has to run first: it reads the player's division for the lock, and the
 * filtering waits for it. The configured dates play no part in the placing.
 */
#include "game/rooms/model/SeasonRoomManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/SeasonRoomResource.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/rooms/model/RoomManager.h"

#include <algorithm>
#include <chrono>

namespace quorvel {
namespace {

constexpr int unlockDivision = idOf(SeasonRoomManager::GetMinimumRequiredDivision());
// The season room never stands further to the front than this.
constexpr std::ptrdiff_t firstSeasonPosition = 3;
// The placeholder copies the room at this position.
constexpr std::size_t dummyModelPosition = 4;
// The league's division id of a player who has none.
constexpr int noDivision = -1;

int playerDivision() {
    return LeagueDataManager::Instance().GetDivisionId();
}

void tellHome(LocalEvents event) {
    broadcast(event, NavigationButtonId::Home);
}

template <class Iterator, class Test>
RoomPtr firstRoom(Iterator first, Iterator last, Test test) {
    const Iterator found = std::find_if(first, last, [&](const RoomPtr& room) { return test(*room); });
    return found == last ? nullptr : *found;
}

RoomPtr highestUnlockedOf(const Rooms& rooms) {
    // The search runs from the back, so it gives the last room in list order that the player may
    // enter. That is the highest one only while the list ascends by division. A player with no
    // division (-1) fails even a requirement of 0 and gets null.
    return firstRoom(rooms.rbegin(), rooms.rend(), [](const Room& room) {
        return !room.isSeasonRoom() && room.getDivisionUnlockRequirement() <= playerDivision();
    });
}

std::int64_t asMilliseconds(std::int64_t secondsOrMilliseconds) {
    // Smaller values count as seconds: 1'700'000'000 becomes 1'700'000'000'000, while a value
    // already that large stays as it is.
    constexpr std::int64_t leastMilliseconds = 1'000'000'000'000;
    return secondsOrMilliseconds < leastMilliseconds ? secondsOrMilliseconds * 1000 : secondsOrMilliseconds;
}

} // namespace

SeasonRoomManager& SeasonRoomManager::Instance() {
    return instanceOf<SeasonRoomManager>();
}

void SeasonRoomManager::Initialize() {
    if (std::exchange(m_isInitialized, true))
        return;
    m_inTransition = false;
    // The division is read just this once. A later promotion does not clear the lock by itself:
    // SetSourceDataForSeasonRoom starts the transition and ReleaseLockForSeasonRoom ends it.
    m_seasonRoomLocked = playerDivision() < unlockDivision;
    QuorvelLogger::Log("Season room locked: {}", m_seasonRoomLocked);
    // Raised last, so that a handler finds the lock decided and can call FilterRoom with effect.
    Initialized();
}

void SeasonRoomManager::FilterRoom(Rooms roomList, Rooms& rooms, const Action<>& callback) {
    if (!m_isInitialized) {
        QuorvelLogger::Log("FilterRoom: not initialized");
        rooms = std::move(roomList);
        return;
    }
    // With the server's season rooms taken out, roomToPlace finds none and falls through to the
    // placeholder. The stored data goes only if a room was really removed.
    if (dummySeasonRoomTest && std::erase_if(roomList, std::mem_fn(&Room::isSeasonRoom)) > 0)
        m_seasonRoomData = nullptr;

    const RoomPtr anchor = highestUnlockedOf(roomList);
    // Without an unlocked room roomToPlace is not called, so no event goes out and the list keeps
    // its order.
    const RoomPtr seasonRoom = anchor ? roomToPlace(roomList) : nullptr;
    if (seasonRoom) {
        // An announced room leaves its old place before the position is worked out, since its
        // removal can shift the anchor. A placeholder is not in the list yet, so nothing is erased
        // for it.
        std::erase(roomList, seasonRoom);
        const std::ptrdiff_t afterAnchor = std::ranges::find(roomList, anchor) - roomList.begin() + 1;
        // An anchor at index 1 gives 2, which is raised to 3; one at index 5 gives 6. The list's
        // size is the outer limit, so with two rooms left the season room goes to the end and the
        // iterator stays in range.
        const std::ptrdiff_t position = std::min(std::max(afterAnchor, firstSeasonPosition), std::ssize(roomList));
        roomList.insert(roomList.begin() + position, seasonRoom);
    }
    rooms = std::move(roomList);
    if (callback)
        callback();
}

RoomPtr SeasonRoomManager::roomToPlace(const Rooms& roomList) {
    if (RoomPtr announced = firstRoom(roomList.begin(), roomList.end(), std::mem_fn(&Room::isSeasonRoom))) {
        m_hasDummySeasonRoom = false;
        m_seasonRoomId = announced->getDecorationHint();
        // The id and the flag are set before this, because SeasonRoomHeaderView reads both when
        // the event reaches it.
        tellHome(LocalEvents::SeasonRoomAlive);
        return announced;
    }
    // The model is the fifth room, so a list of four or fewer gets no placeholder.
    if (roomList.size() <= dummyModelPosition)
        return nullptr;

    m_seasonRoomData = nullptr;
    // AddDummyRoom returns a room it already has. Dropping it here makes each filtering copy the
    // current model and announce the placeholder again.
    m_dummyRoom = nullptr;
    QuorvelLogger::Log("FilterRoom: Dummy room insertion");
    return AddDummyRoom(*roomList[dummyModelPosition]);
}

RoomPtr SeasonRoomManager::SetSourceDataForSeasonRoom(const Rooms& roomList) {
    if (!m_isInitialized)
        return nullptr;

    const RoomPtr highest = GetHighestUnlockedRoom(roomList);
    const bool reached = highest && highest->getDivisionUnlockRequirement() >= unlockDivision;
    // Below the unlock division the season room borrows from the room at that division. If that
    // were 3, a player whose highest room needs 5 would get the first ordinary room that needs 5,
    // and one whose highest needs 2 the first that needs 3.
    const std::int64_t requirement = reached ? highest->getDivisionUnlockRequirement() : unlockDivision;
    RoomPtr base = firstRoom(roomList.begin(), roomList.end(), [&](const Room& room) {
        return !room.isSeasonRoom() && room.getDivisionUnlockRequirement() == requirement;
    });

    if (reached && m_seasonRoomLocked) {
        m_inTransition = true;
        QuorvelLogger::Log("Transition set to true 2");
    }
    // While the player has no division to come from, the room before stays the one to move from.
    if (!currentSeasonRoomBase)
        previousSeasonRoomBase = base;
    else if (LeagueDataManager::Instance().GetPreviousDivisionId() != noDivision)
        previousSeasonRoomBase = currentSeasonRoomBase;
    // This must follow the step above, which still needs the old value. On the first call both
    // bases end up as the same room.
    currentSeasonRoomBase = base;
    return base;
}

RoomPtr SeasonRoomManager::GetHighestUnlockedRoom(const Rooms& rooms) {
    return highestUnlockedOf(rooms.empty() ? RoomManager::getRoomManager().getCurrentRooms() : rooms);
}

RoomPtr SeasonRoomManager::GetRoomWithEquivalentUnlockDivisionRequirement(const Rooms& roomList,
                                                                          std::int64_t requirement) {
    return firstRoom(roomList.begin(), roomList.end(), [&](const Room& room) {
        return room.getDecorationHint() == Room::ordinaryHint && room.getDivisionUnlockRequirement() == requirement;
    });
}

SeasonRoomID SeasonRoomManager::GetSeasonRoomIdFromDecorationHint(std::int64_t hint) {
    // The range is checked before the cast, so the initial -1, a 0 or a hint beyond the last known
    // season becomes None.
    const bool known = hint > 0 && hint <= static_cast<int>(SeasonRoomID::Murrowin);
    return known ? static_cast<SeasonRoomID>(hint) : SeasonRoomID::None;
}

void SeasonRoomManager::SetSeasonRoomData(std::shared_ptr<vOLocationData> data) {
    // The division is written into the caller's own record, which is shared and not copied. Null
    // data clears what was stored.
    if (data && data->CurrentRoom)
        data->RoomUnlockDivision = static_cast<int>(data->CurrentRoom->getDivisionUnlockRequirement());
    m_seasonRoomData = std::move(data);
}

RoomPtr SeasonRoomManager::AddDummyRoom(const Room& model) {
    if (!m_dummyRoom) {
        m_dummyRoom = std::make_shared<Room>(dummyRoomId, model.getOrder(), model.getRulesetID(), model.getStartTime(),
                                             model.getEndTime(), model.getDivisionUnlockRequirement(),
                                             static_cast<int>(SeasonRoomID::Thessamir), model.getWagers(),
                                             model.getRoomRewards(), 0);
        // The flag goes up before the event, so that listeners who ask IsUsinDummySeasonRoom get
        // the new answer.
        SetAsDummyRoom(dummyRoomId);
        tellHome(LocalEvents::SeasonRoomHasDummyComingSoon);
    }
    return m_dummyRoom;
}

void SeasonRoomManager::SetAsDummyRoom(std::int64_t roomId) {
    if (roomId == dummyRoomId)
        m_hasDummySeasonRoom = true;
}

void SeasonRoomManager::EnableSeasonRoomDummy(bool value) {
    // The list changes only at the next FilterRoom, which also raises the flag below again if it
    // places a placeholder.
    dummySeasonRoomTest = value;
    m_hasDummySeasonRoom = false;
}

std::int64_t SeasonRoomManager::GetStartDateTimestamp() {
    return asMilliseconds(StartupFeatureConfiguration::Instance().GetSeasonRoomStartTime());
}

std::int64_t SeasonRoomManager::GetEndDateTimestamp() {
    return asMilliseconds(StartupFeatureConfiguration::Instance().GetSeasonRoomEndTime());
}

bool SeasonRoomManager::IsSeasonRoomStarted() {
    return Clock::utcMillis() >= GetStartDateTimestamp();
}

bool SeasonRoomManager::IsSeasonRoomElapsed() {
    // Both ends belong to the season: it has started at the exact start time and has elapsed only
    // after the exact end time.
    return Clock::utcMillis() > GetEndDateTimestamp();
}

int SeasonRoomManager::DaysUntilSeasonRoomStarts() {
    if (IsSeasonRoomStarted())
        return 0;
    const std::chrono::milliseconds wait(GetStartDateTimestamp() - Clock::utcMillis());
    // Part of a day counts as a whole one: 25 hours give 2, and one minute gives 1.
    return static_cast<int>(std::chrono::ceil<std::chrono::days>(wait).count());
}

Sprite SeasonRoomManager::GetSeasonRoomBackground() const {
    QuorvelLogger::Log("Sid:{}", static_cast<int>(GetCurrentSeasonRoomID()));
    const auto season = SeasonRoomResource::Database::GetSeasonRoomBackgroundBySeasonRoomId(GetCurrentSeasonRoomID());
    return season ? season->GetSeasonRoomBgAssetSprite() : Sprite();
}

Sprite SeasonRoomManager::GetSeasonRoomLogo() const {
    const auto season = SeasonRoomResource::Database::GetSeasonRoomLogoBySeasonRoomId(GetCurrentSeasonRoomID());
    return season ? season->GetSeasonRoomLogoSprite() : Sprite();
}

} // namespace quorvel
