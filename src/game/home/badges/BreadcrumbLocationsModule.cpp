/*
 * Sorts the carousel's rooms into locked and open ones once, then moves rooms from the locked list
 * to the animation list as promotions arrive. Initialize starts the scan, which waits for player
 * data and cards; AddBreadcrumb does the move and sets the badge. PlayRoomUnlockAnimations later
 * empties the animation list and looks up the card that shows each room at that moment.
 */
#include "game/home/badges/BreadcrumbLocationsModule.h"

#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/shop/offers/OneTimeOfferModule.h"

#include <algorithm>

namespace quorvel {

namespace {

void offerWagersOf(const Room& room) {
    OneTimeOfferModule::Instance().SetGlobalMinMaxWagerLimit(&room.getWagers(), room.getRoomID());
}

} // namespace

void BreadcrumbLocationsModule::Initialize() {
    LeagueManager::DivisionPromotionReward.addUnique(this, &BreadcrumbLocationsModule::divisionPromotionReward);
    // The scan runs once however often Initialize is called; a second one would enter the same
    // rooms in locked_rooms again.
    if (!std::exchange(m_scanStarted, true))
        ProcessLockedRooms();
}

std::vector<Ref<LocationCardView>> BreadcrumbLocationsModule::liveCards() const {
    std::vector<Ref<LocationCardView>> cards;
    // Checks the whole chain from card to room, so callers can dereference LocationData and
    // CurrentRoom without further tests.
    std::ranges::copy_if(LocationCardViewList, std::back_inserter(cards), [](const Ref<LocationCardView>& card) {
        return card && card->LocationData() && card->LocationData()->CurrentRoom;
    });
    return cards;
}

Task BreadcrumbLocationsModule::ProcessLockedRooms() {
    co_await until([this] { return applicationModel().PlayerData && !liveCards().empty(); });
    // The player's card says division 1 until the first leaderboard, but the league knows better from the login on.
    const int division =
        std::max(applicationModel().PlayerData->DivisionId, LeagueDataManager::Instance().GetDivisionId());
    // With division 1 on the player's card and 4 in the league, 4 counts: a room that unlocks at 3
    // has its wagers offered, and one that unlocks at 5 is remembered as locked.
    for (const auto& card : liveCards()) {
        const vOLocationData& location = *card->LocationData();
        if (location.RoomUnlockDivision > division) {
            QuorvelLogger::Log("ProcessLockedRooms:{}", location.RoomId);
            locked_rooms.push_back({location.CurrentRoom, location.RoomUnlockDivision});
        } else {
            offerWagersOf(*location.CurrentRoom);
        }
    }
}

void BreadcrumbLocationsModule::divisionPromotionReward(std::int64_t divisionId, int /*gold*/, int /*gems*/,
                                                        std::int64_t /*cueCaseId*/) {
    AddBreadcrumb(static_cast<int>(divisionId));
}

void BreadcrumbLocationsModule::AddBreadcrumb(int level) {
    // The list is swapped out first, as rooms that stay locked are pushed back during the loop.
    // For unlock divisions 3, 5 and 8, level 5 opens the first two and keeps the third.
    for (LockedRoom& locked : std::exchange(locked_rooms, {})) {
        if (locked.unlockDivision > level) {
            locked_rooms.push_back(std::move(locked));
            continue;
        }
        QuorvelLogger::Log("Division {} opens room {}", level, locked.room->getRoomID());
        // Without a button just the badge is skipped; the room is still queued for its animation.
        if (navigationButton)
            navigationButton->AddCaseToBeSeen("Room" + std::to_string(locked.room->getRoomID()));
        for_animation_rooms.push_back(std::move(locked.room));
    }
}

void BreadcrumbLocationsModule::ClearBreadcrumb() const {
    if (navigationButton)
        navigationButton->ClearNotificationBreadcrumb();
}

bool BreadcrumbLocationsModule::PlayRoomUnlockAnimations() {
    bool hasAnimation = false;
    // Emptying the list first means a room is handled by one call at most. The |= evaluates its
    // right side even when the flag is already true, so the remaining rooms are processed too.
    for (const RoomPtr& room : std::exchange(for_animation_rooms, {}))
        hasAnimation |= ProcessPlayUnlockAnimation(*room);
    // One of the two signals goes out in every call, also when no room was waiting.
    broadcastAnimation(hasAnimation ? LocalEvents::AnimationEventUnlockRoomsHasData
                                    : LocalEvents::AnimationEventUnlockRoomsNoData);
    return hasAnimation;
}

bool BreadcrumbLocationsModule::ProcessPlayUnlockAnimation(const Room& room) const {
    const auto cards = liveCards();
    const auto found = std::ranges::find_if(cards, [id = std::to_string(room.getRoomID())](const auto& card) {
        // The record keeps its room id as text, hence the conversion. Season cards never match.
        return !card->IsSeasonRoom && card->LocationData()->RoomId == id;
    });
    if (found == cards.end())
        return false;

    const Ref<LocationCardView>& card = *found;
    offerWagersOf(room);
    RoomOpened(card);
    card->SetRoomForUnlockAnimation();
    return true;
}

} // namespace quorvel
