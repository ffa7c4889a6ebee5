#pragma once

#include "game/model/rooms/Room.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

class LocationCardView;

/// Notes the rooms that a promotion opens: badges the Home button, and readies their cards for the unlock animation.
///
/// It remembers rooms rather than cards, because the carousel destroys and rebuilds those.
class BreadcrumbLocationsModule : public Tracked {
public:
    void Initialize();

    /// The player has reached this division.
    void AddBreadcrumb(int level);
    void ClearBreadcrumb() const;
    /// Announces and flags the card of each newly opened room, then signals whether there was any.
    bool PlayRoomUnlockAnimations();

    Ref<NavigationButton> navigationButton;
    /// In the carousel's order.
    std::vector<Ref<LocationCardView>> LocationCardViewList;
    /// This card is to be brought into view.
    Event<Ref<LocationCardView>> RoomOpened;

private:
    struct LockedRoom {
        RoomPtr room;
        int unlockDivision = 0;
    };

    void divisionPromotionReward(std::int64_t divisionId, int gold, int gems, std::int64_t cueCaseId);
    std::vector<Ref<LocationCardView>> liveCards() const;
    Task ProcessLockedRooms();
    bool ProcessPlayUnlockAnimation(const Room& room) const;

    std::vector<LockedRoom> locked_rooms;
    std::vector<RoomPtr> for_animation_rooms;
    bool m_scanStarted = false;
};

} // namespace quorvel
