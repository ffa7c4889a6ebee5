#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quorvel {

class LocationCardView;
struct vOLocationData;

/// The copy of the season room's card that lifts off, flies over the other cards and lands in its new slot.
class SeasonRoomFlyerView : public Component {
public:
    /// Makes the flyer's card, last among this object's children, and keeps it hidden.
    void UpdateSeasonRoomDetails(const std::shared_ptr<vOLocationData>& seasonRoomData,
                                 const std::shared_ptr<vOLocationData>& sourceForSeasonRoomData);
    void ForceLock();
    /// Between two local positions of the cards. It ends once the card has settled and gone.
    Routine StartFlyerAnimation(Vec2 startPosition, Vec2 endPosition, float seconds);
    void HideFlyer();

protected:
    void bind(Binder& scene) override;

private:
    Template m_seasonRoom;
    Ref<LocationCardView> card;
    bool m_placed = false;
};

} // namespace quorvel
