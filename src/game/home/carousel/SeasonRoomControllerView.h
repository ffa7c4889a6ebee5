#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class HorizontalLayout;
}

namespace quorvel {

class CarouselScroller;
class LocationCardView;
class SeasonRoomFlyerView;

/// Moves the carousel's cards by hand while the season room flies to its new place.
///
/// The carousel sets the list and the two indices, awaits the stages, and always ends with `RestoreScroll`.
class SeasonRoomControllerView : public Component {
public:
    static constexpr float RENDERER_MOVE_TIME = 0.5F;

    /// To the place of that index, with as much of the flight in view as fits.
    Routine ScrollToNormalizedPosition(int index);
    /// Opens the new slot, flies the season room into it and closes the gap that it leaves.
    Routine StartSeasonRoomAnimation();
    /// Gives the cards back to the layout, and the scrolling back to the player.
    void RestoreScroll();

    /// In the order on screen.
    std::vector<Ref<LocationCardView>> LocationCardList;
    /// The season room's card.
    int StartMoveFlyerIndex = -1;
    /// The first card behind the new slot; past the last card, the season room goes to the end of the row.
    int StartMoveRendererIndex = 0;

protected:
    void bind(Binder& scene) override;

private:
    int cardCount() const { return static_cast<int>(LocationCardList.size()); }
    bool canFly() const;
    Ref<SceneObject> cardAt(int index) const;
    /// The card that stands where the flyer is going to land.
    Ref<SceneObject> landingCard() const;
    /// Slides the cards from `startIndex` on sideways.
    Routine slide(int startIndex, float distance);

    Ref<CarouselScroller> m_scroller;
    Ref<HorizontalLayout> m_content;
    Ref<SeasonRoomFlyerView> m_seasonRoomFlyerView;
    /// The season room's card, while the flyer stands in for it.
    Ref<SceneObject> m_hiddenCard;
    Task m_slide;
};

} // namespace quorvel
