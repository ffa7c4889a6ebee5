#include "game/home/carousel/LootboxScrollControl.h"
#include "game/home/carousel/SeasonRoomControllerView.h"
#include "game/home/carousel/SeasonRoomFlyerView.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/SeasonRoomManager.h"

#include <algorithm>

namespace quorvel {
namespace {

bool seasonRoomIsReached() {
    return LeagueDataManager::Instance().GetDivisionId() >= idOf(SeasonRoomManager::GetMinimumRequiredDivision());
}

void reportSeasonRoomDone() {
    broadcastAnimation(LocalEvents::AnimationEventUnlockSeasonRoomDone);
}

} // namespace

LootboxScrollControl::Card LootboxScrollControl::seasonCard() const {
    const auto found = std::ranges::find_if(locationCardList, [](const Card& card) { return card->IsSeasonRoom; });
    return found == locationCardList.end() ? nullptr : *found;
}

// A season room that a promotion has moved on keeps its old place and wagers until the player has seen it fly.
RecordList<vOLocationData> LootboxScrollControl::recordsInShownOrder() {
    RecordList<vOLocationData> records = m_viewModel.locationList;
    const auto season = std::ranges::find(records, m_viewModel.GetSeasonRoomData());
    if (season == records.end()) {
        m_currentSeasonRoomIndex = -1;
        return records;
    }

    const int index = m_viewModel.GetSeasonRoomIndex();
    const int division = LeagueDataManager::Instance().GetDivisionId();
    const bool promoted = m_seasonRoomDivision < division && seasonRoomIsReached();
    if (promoted && m_currentSeasonRoomIndex >= 0 && m_currentSeasonRoomIndex < index) {
        std::rotate(records.begin() + m_currentSeasonRoomIndex, season, season + 1);
    } else {
        m_currentSeasonRoomIndex = index;
        m_seasonRoomDivision = division;
        m_seasonRoomSourceData = m_viewModel.GetSourceDataForSeasonRoom();
    }
    return records;
}

bool LootboxScrollControl::isSeasonSequenceDue() const {
    const bool moved = m_currentSeasonRoomIndex < m_viewModel.GetSeasonRoomIndex();
    return seasonCard() && seasonRoomIsReached() && (moved || SeasonRoomManager::Instance().IsSeasonRoomLocked());
}

void LootboxScrollControl::OnStartSeasonRoomSequence() {
    if (startSeasonSequenceIfDue())
        return;
    if (!seasonRoomIsReached())
        UnlockRooms();
    reportSeasonRoomDone();
}

// True also when it is running already: either way its end will be signalled.
bool LootboxScrollControl::startSeasonSequenceIfDue() {
    if (m_seasonStage != SeasonStage::Idle)
        return true;
    if (!isSeasonSequenceDue() || !isActiveInHierarchy())
        return false;
    m_seasonStage = SeasonStage::Moving;
    m_seasonMove = startRoutine(MoveToRoomIndex(m_viewModel.GetSeasonRoomIndex()));
    return true;
}

Routine LootboxScrollControl::MoveToRoomIndex(int roomIndex) {
    // New cards have no place before the layout has run.
    co_await nextFrame();
    SeasonRoomControllerView& controller = *m_seasonRoomControllerView;
    controller.LocationCardList = locationCardList;
    controller.StartMoveFlyerIndex = m_currentSeasonRoomIndex;
    controller.StartMoveRendererIndex = roomIndex + 1;

    if (m_seasonRoomPreMovement)
        co_await controller.ScrollToNormalizedPosition(roomIndex);
    if (m_currentSeasonRoomIndex < roomIndex) {
        m_seasonRoomFlyer->UpdateSeasonRoomDetails(seasonCard()->LocationData(), m_seasonRoomSourceData);
        co_await controller.StartSeasonRoomAnimation();
    }
    NormalizeRooms();

    if (const Card card = seasonCard()) {
        // From here on the card signals the end, whatever becomes of it.
        m_seasonStage = SeasonStage::Unlocking;
        card->PlayUnlockAnimation(guarded(this, &LootboxScrollControl::SeasonRoomUnlockFinished));
    } else {
        reportSeasonRoomDone();
    }
}

// Hands the cards back to the layout in their new order, with whatever the rooms have done meanwhile.
void LootboxScrollControl::NormalizeRooms() {
    m_seasonStage = SeasonStage::Idle;
    m_currentSeasonRoomIndex = -1;
    m_viewModel.RefreshDataWithoutFlow();
    showRecords();
    m_seasonRoomControllerView->RestoreScroll();
}

void LootboxScrollControl::SeasonRoomUnlockFinished() {
    m_seasonStage = SeasonStage::Idle;
    SeasonRoomManager::Instance().ReleaseLockForSeasonRoom();
    if (m_viewModel.RefreshDataWithoutFlow() && showRecords())
        MoveToHighestUnlockedLocation();
}

void LootboxScrollControl::abandonSeasonMove() {
    if (m_seasonStage != SeasonStage::Moving || !isAlive())
        return;
    m_seasonMove.cancel();
    SeasonRoomManager::Instance().ReleaseLockForSeasonRoom();
    m_seasonStage = SeasonStage::Idle;
    m_currentSeasonRoomIndex = -1;
    m_seasonRoomControllerView->RestoreScroll();
    // Not from inside whatever is hiding or emptying the carousel.
    after(this, 0, [this] {
        m_viewModel.ForcedRefresh();
        reportSeasonRoomDone();
    });
}

} // namespace quorvel
