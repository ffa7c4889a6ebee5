#pragma once

#include "game/rooms/model/Room.h"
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
    /// Scrolls to each newly opened room and flags its card, then signals whether there was any.
    bool PlayRoomUnlockAnimations();

    /// The carousel's normalised scroll position that brings a room to the front.
    static float scrollPositionOf(std::int64_t roomId, int unlockDivision, bool hasSeasonCard);

    Ref<NavigationButton> navigationButton;
    /// In the carousel's order.
    std::vector<Ref<LocationCardView>> LocationCardViewList;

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
